<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en">
<context>
    <name>AlignersPdfGenerator</name>
    <message>
        <source>Aligners report</source>
        <translation>Báo cáo khay trong suốt</translation>
    </message>
</context>
<context>
    <name>ArchiveFile</name>
    <message>
        <source>the archive key is not valid</source>
        <translation>khóa lưu trữ không hợp lệ</translation>
    </message>
    <message>
        <source>the file is too short to be an archive</source>
        <translation>tệp quá ngắn để là một tệp lưu trữ</translation>
    </message>
    <message>
        <source>the file is not an archive of this program</source>
        <translation>tệp không phải là tệp lưu trữ của chương trình này</translation>
    </message>
    <message>
        <source>the archive is cut short</source>
        <translation>tệp lưu trữ bị cắt cụt</translation>
    </message>
    <message>
        <source>the archive is damaged</source>
        <translation>tệp lưu trữ bị hỏng</translation>
    </message>
    <message>
        <source>the entry is too large</source>
        <translation>mục quá lớn</translation>
    </message>
    <message>
        <source>an entry could not be copied</source>
        <translation>không sao chép được một mục</translation>
    </message>
</context>
<context>
    <name>AttachmentDialogCommands</name>
    <message>
        <source>Attachments</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>No attachment library is loaded.</source>
        <translation>Chưa tải thư viện attachment nào.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Modifying attachment may influence existing aligners treatment</source>
        <translation>Việc sửa attachment có thể ảnh hưởng đến quá trình điều trị bằng khay trong suốt hiện có</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Không hiển thị lại cảnh báo này</translation>
    </message>
</context>
<context>
    <name>Axis</name>
    <message>
        <source>Sagittal</source>
        <translation>Đứng dọc</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Ngang trục</translation>
    </message>
    <message>
        <source>Coronal</source>
        <translation>Đứng ngang</translation>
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
        <translation>Tâm của hố yên, hố tuyến yên của xương bướm</translation>
    </message>
    <message>
        <source>Nasion</source>
        <translation>Nasion</translation>
    </message>
    <message>
        <source>Most anterior point of the frontonasal suture</source>
        <translation>Điểm trước nhất của đường khớp trán-mũi</translation>
    </message>
    <message>
        <source>Subspinale</source>
        <translation>Subspinale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the maxilla, between the anterior nasal spine and the alveolar crest</source>
        <translation>Điểm sâu nhất trên đường viền trước của xương hàm trên, giữa gai mũi trước và mào ổ răng</translation>
    </message>
    <message>
        <source>Supramentale</source>
        <translation>Supramentale</translation>
    </message>
    <message>
        <source>Deepest point of the anterior contour of the mandibular symphysis, between the alveolar crest and pogonion</source>
        <translation>Điểm sâu nhất trên đường viền trước của khớp dính cằm, giữa mào ổ răng và pogonion</translation>
    </message>
    <message>
        <source>Pogonion</source>
        <translation>Pogonion</translation>
    </message>
    <message>
        <source>Most anterior point of the bony chin</source>
        <translation>Điểm trước nhất của cằm xương</translation>
    </message>
    <message>
        <source>Menton</source>
        <translation>Menton</translation>
    </message>
    <message>
        <source>Lowest point of the mandibular symphysis</source>
        <translation>Điểm thấp nhất của khớp dính cằm</translation>
    </message>
    <message>
        <source>Gonion</source>
        <translation>Gonion</translation>
    </message>
    <message>
        <source>Most posterior and inferior point on the angle of the mandible, where the ramus and the lower border meet</source>
        <translation>Điểm sau nhất và thấp nhất của góc hàm dưới, nơi cành lên gặp bờ dưới</translation>
    </message>
    <message>
        <source>Gnathion</source>
        <translation>Gnathion</translation>
    </message>
    <message>
        <source>Midway between pogonion and menton on the contour of the chin</source>
        <translation>Điểm giữa pogonion và menton trên đường viền cằm</translation>
    </message>
    <message>
        <source>Upper incisor tip</source>
        <translation>Rìa cắn răng cửa trên</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent upper central incisor</source>
        <translation>Rìa cắn của răng cửa giữa trên nhô nhất</translation>
    </message>
    <message>
        <source>Upper incisor apex</source>
        <translation>Chóp răng cửa trên</translation>
    </message>
    <message>
        <source>Root apex of the same upper central incisor</source>
        <translation>Chóp chân răng của chính răng cửa giữa trên đó</translation>
    </message>
    <message>
        <source>Lower incisor tip</source>
        <translation>Rìa cắn răng cửa dưới</translation>
    </message>
    <message>
        <source>Incisal edge of the most prominent lower central incisor</source>
        <translation>Rìa cắn của răng cửa giữa dưới nhô nhất</translation>
    </message>
    <message>
        <source>Lower incisor apex</source>
        <translation>Chóp răng cửa dưới</translation>
    </message>
    <message>
        <source>Root apex of the same lower central incisor</source>
        <translation>Chóp chân răng của chính răng cửa giữa dưới đó</translation>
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
        <translation>Mặt phẳng hàm dưới</translation>
    </message>
    <message>
        <source>Upper incisor axis</source>
        <translation>Trục răng cửa trên</translation>
    </message>
    <message>
        <source>Lower incisor axis</source>
        <translation>Trục răng cửa dưới</translation>
    </message>
    <message>
        <source>Skeletal</source>
        <translation>Xương</translation>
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
        <translation>SN với mặt phẳng hàm dưới</translation>
    </message>
    <message>
        <source>Dental</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Upper incisor to NA (angle)</source>
        <translation>Răng cửa trên với NA (góc)</translation>
    </message>
    <message>
        <source>Upper incisor to NA (distance)</source>
        <translation>Răng cửa trên với NA (khoảng cách)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (angle)</source>
        <translation>Răng cửa dưới với NB (góc)</translation>
    </message>
    <message>
        <source>Lower incisor to NB (distance)</source>
        <translation>Răng cửa dưới với NB (khoảng cách)</translation>
    </message>
    <message>
        <source>Interincisal angle</source>
        <translation>Góc giữa hai răng cửa</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>độ</translation>
    </message>
</context>
<context>
    <name>CephalometryTabWidget</name>
    <message>
        <source>LP</source>
        <translation>STT</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Ký hiệu</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Độ lệch chuẩn</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Hiệu</translation>
    </message>
</context>
<context>
    <name>ContourTabWidget</name>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Phân đoạn răng thất bại!</translation>
    </message>
    <message>
        <source>Please check contours on: </source>
        <translation>Vui lòng kiểm tra đường viền trên: </translation>
    </message>
    <message>
        <source>The segmentation found no tooth.</source>
        <translation>Phân đoạn không tìm thấy răng nào.</translation>
    </message>
    <message>
        <source>the contour crosses itself near the mesial side</source>
        <translation>đường viền tự cắt chính nó gần mặt gần</translation>
    </message>
    <message>
        <source>the contour crosses itself near the distal side</source>
        <translation>đường viền tự cắt chính nó gần mặt xa</translation>
    </message>
    <message>
        <source>the contour crosses itself near the buccal side</source>
        <translation>đường viền tự cắt chính nó gần mặt má</translation>
    </message>
    <message>
        <source>the contour crosses itself near the lingual side</source>
        <translation>đường viền tự cắt chính nó gần mặt lưỡi</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the mesial side</source>
        <translation>không thể cắt đường viền vào bề mặt gần mặt gần</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the distal side</source>
        <translation>không thể cắt đường viền vào bề mặt gần mặt xa</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the buccal side</source>
        <translation>không thể cắt đường viền vào bề mặt gần mặt má</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface near the lingual side</source>
        <translation>không thể cắt đường viền vào bề mặt gần mặt lưỡi</translation>
    </message>
    <message>
        <source>the contour runs onto tooth %1</source>
        <translation>đường viền chạy lên răng %1</translation>
    </message>
    <message>
        <source>the contour does not part a crown from the jaw</source>
        <translation>đường viền không tách thân răng khỏi hàm</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Phân đoạn răng</translation>
    </message>
    <message>
        <source>Every tooth is cut out, but the sides of these teeth toward their neighbours could not be rebuilt: %1. Look at them in the views before the set-up.</source>
        <translation>Mọi răng đã được cắt, nhưng không thể dựng lại mặt bên hướng về răng kế cận của các răng này: %1. Hãy xem chúng trong các khung nhìn trước khi thiết lập.</translation>
    </message>
    <message>
        <source>the crown as cut falls into pieces</source>
        <translation>thân răng sau khi cắt bị vỡ thành nhiều mảnh</translation>
    </message>
    <message>
        <source>the crown as cut has a hole in it</source>
        <translation>thân răng sau khi cắt có một lỗ thủng</translation>
    </message>
    <message>
        <source>the crown as cut strays from the points clicked round it</source>
        <translation>mão răng đã cắt lệch khỏi các điểm đã nhấp quanh nó</translation>
    </message>
    <message>
        <source>These crowns are cut out, but not whole; look at them in the views before the set-up:</source>
        <translation>Các thân răng này đã được cắt nhưng không nguyên vẹn; hãy xem chúng trong các khung nhìn trước khi thiết lập:</translation>
    </message>
    <message>
        <source>the contour crosses itself</source>
        <translation>đường viền tự cắt chính nó</translation>
    </message>
    <message>
        <source>the contour cannot be cut into the surface</source>
        <translation>không thể cắt đường viền vào bề mặt</translation>
    </message>
    <message>
        <source>the crown as cut leaves %1% of the surface inside the points clicked round it on the jaw</source>
        <translation>mão răng đã cắt để lại trên hàm %1% bề mặt bên trong các điểm đã nhấp quanh nó</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across beside the contour stops the cut</source>
        <translation>một lỗ thủng rộng %1 mm trong bản quét cạnh đường viền làm dừng việc cắt</translation>
    </message>
    <message>
        <source>no contour was made from the points picked round it: %1</source>
        <translation>không tạo được đường viền từ các điểm đã chọn quanh nó: %1</translation>
    </message>
    <message>
        <source>a hole in the scan %1 mm across by the points picked stops the line; pick the points round the hole</source>
        <translation>một lỗ trong bản quét rộng %1 mm cạnh các điểm đã chọn làm đứt đường; hãy chọn các điểm quanh lỗ</translation>
    </message>
    <message>
        <source>no way along the jaw from point %1 to point %2; pick a point between them</source>
        <translation>không có đường đi trên hàm từ điểm %1 đến điểm %2; hãy chọn một điểm ở giữa</translation>
    </message>
    <message>
        <source>the points picked do not lie round the tooth on the jaw; pick at least 4 points round its foot</source>
        <translation>các điểm đã chọn không nằm trên hàm quanh răng; hãy chọn ít nhất 4 điểm quanh chân răng</translation>
    </message>
    <message>
        <source>the contour was not created from them</source>
        <translation>đường viền chưa được tạo từ các điểm đó</translation>
    </message>
    <message>
        <source>the line found was lost smoothing it; pick more points</source>
        <translation>đường tìm được bị mất khi làm mịn; hãy chọn thêm điểm</translation>
    </message>
    <message>
        <source>The contour of tooth %1 could not be made: %2.</source>
        <translation>Không thể tạo đường viền của răng %1: %2.</translation>
    </message>
    <message>
        <source>Crowns clicked: %1, crowns cut: %2.</source>
        <translation>Số thân răng đã chọn: %1, số thân răng đã cắt: %2.</translation>
    </message>
</context>
<context>
    <name>CustomPictureWidget</name>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Cách dùng: %1 %2</translation>
    </message>
    <message>
        <source>show this text and end</source>
        <translation>hiện văn bản này rồi thoát</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>hiện phiên bản rồi thoát</translation>
    </message>
    <message>
        <source>The orthodontic planning program.</source>
        <translation>Chương trình lập kế hoạch chỉnh nha.</translation>
    </message>
</context>
<context>
    <name>DiagnosticData</name>
    <message>
        <source>Diagnostic</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>POSITIVE</source>
        <translation>DƯƠNG TÍNH</translation>
    </message>
    <message>
        <source>NEGATIVE</source>
        <translation>ÂM TÍNH</translation>
    </message>
    <message>
        <source>TEMPORARY NEGATIVE</source>
        <translation>ÂM TÍNH TẠM THỜI</translation>
    </message>
    <message>
        <source>NEGATIVE BY DEVICE</source>
        <translation>ÂM TÍNH DO KHÍ CỤ</translation>
    </message>
</context>
<context>
    <name>DicomLoader</name>
    <message>
        <source>it could not be opened</source>
        <translation>không mở được tệp</translation>
    </message>
    <message>
        <source>it holds no pixel data</source>
        <translation>tệp không chứa dữ liệu điểm ảnh</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, in or after element %2</source>
        <translation>tệp bị hỏng tại byte %1, trong hoặc sau phần tử %2</translation>
    </message>
    <message>
        <source>its element %1 has the unknown value representation &quot;%2&quot;</source>
        <translation>phần tử %1 của tệp có biểu diễn giá trị không xác định &quot;%2&quot;</translation>
    </message>
    <message>
        <source>its UID element %1 has an odd length (%2 bytes) and no pad byte after it</source>
        <translation>phần tử UID %1 của tệp có độ dài lẻ (%2 byte) và không có byte đệm phía sau</translation>
    </message>
    <message>
        <source>its sequences are nested more than %1 deep</source>
        <translation>các chuỗi của tệp lồng nhau sâu hơn %1 cấp</translation>
    </message>
    <message>
        <source>a sequence of defined length ends with a delimiter</source>
        <translation>một chuỗi có độ dài xác định kết thúc bằng dấu phân cách</translation>
    </message>
    <message>
        <source>an item runs past the end of its sequence</source>
        <translation>một mục vượt quá điểm cuối của chuỗi chứa nó</translation>
    </message>
    <message>
        <source>big endian data (transfer syntax %1) is not read</source>
        <translation>dữ liệu big endian (cú pháp truyền %1) không được đọc</translation>
    </message>
    <message>
        <source>deflated data (transfer syntax %1) is not read</source>
        <translation>dữ liệu nén deflate (cú pháp truyền %1) không được đọc</translation>
    </message>
    <message>
        <source>pixel data</source>
        <translation>dữ liệu điểm ảnh</translation>
    </message>
    <message>
        <source>element %1</source>
        <translation>phần tử %1</translation>
    </message>
    <message>
        <source>it ends early: its %1 gives %2 bytes, the file holds %3 more</source>
        <translation>tệp kết thúc sớm: %1 cho biết %2 byte, tệp chỉ còn %3</translation>
    </message>
    <message>
        <source>the pixel data&apos;s compression (transfer syntax %1, %2) is not read</source>
        <translation>kiểu nén dữ liệu điểm ảnh (cú pháp truyền %1, %2) không được đọc</translation>
    </message>
    <message>
        <source>compressed colour pixels (%1 samples per pixel) are not read</source>
        <translation>điểm ảnh màu đã nén (%1 mẫu mỗi điểm ảnh) không được đọc</translation>
    </message>
    <message>
        <source>the photometric interpretation %1 is not read</source>
        <translation>diễn giải trắc quang %1 không được đọc</translation>
    </message>
    <message>
        <source>the planar configuration %1 is not read</source>
        <translation>cấu hình mặt phẳng %1 không được đọc</translation>
    </message>
    <message>
        <source>lossless JPEG pixel data that is not encapsulated is not read</source>
        <translation>dữ liệu điểm ảnh JPEG không mất dữ liệu chưa được đóng gói không được đọc</translation>
    </message>
    <message>
        <source>lossless JPEG pixels of %1 bits are not read</source>
        <translation>điểm ảnh JPEG không mất dữ liệu %1 bit không được đọc</translation>
    </message>
    <message>
        <source>%1 samples per pixel are not read</source>
        <translation>%1 mẫu mỗi điểm ảnh không được đọc</translation>
    </message>
    <message>
        <source>%1 bits stored in %2 with %3 samples per pixel are not read</source>
        <translation>%1 bit lưu trong %2 với %3 mẫu mỗi điểm ảnh không được đọc</translation>
    </message>
    <message>
        <source>native pixel data of undefined length is not read</source>
        <translation>dữ liệu điểm ảnh gốc có độ dài không xác định không được đọc</translation>
    </message>
    <message>
        <source>the pixel data holds %1 bytes, %2 are needed for %3 frame(s) of %4 x %5</source>
        <translation>dữ liệu điểm ảnh chứa %1 byte, cần %2 cho %3 khung hình %4 x %5</translation>
    </message>
    <message>
        <source>the compressed pixel data holds no image</source>
        <translation>dữ liệu điểm ảnh đã nén không chứa ảnh nào</translation>
    </message>
    <message>
        <source>the header gives %1 frame(s), the compressed pixel data holds %2</source>
        <translation>phần đầu cho biết %1 khung hình, dữ liệu điểm ảnh đã nén chứa %2</translation>
    </message>
    <message>
        <source>frame %1 of %2 is no lossless JPEG image of %3 x %4</source>
        <translation>khung hình %1 trên %2 không phải ảnh JPEG không mất dữ liệu %3 x %4</translation>
    </message>
    <message>
        <source>it gives no pixel spacing or no image orientation</source>
        <translation>tệp không cho biết khoảng cách điểm ảnh hoặc hướng ảnh</translation>
    </message>
    <message>
        <source>no DICOM image that can be read</source>
        <translation>không có ảnh DICOM nào đọc được</translation>
    </message>
    <message>
        <source>no file of its series could be read</source>
        <translation>không đọc được tệp nào trong loạt ảnh</translation>
    </message>
    <message>
        <source>its pixels could not be read</source>
        <translation>không đọc được các điểm ảnh của tệp</translation>
    </message>
    <message>
        <source>no slice of its series lies in one stack</source>
        <translation>không lát cắt nào của chuỗi nằm trong một chồng</translation>
    </message>
    <message>
        <source>its position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>vị trí của nó cách gốc tọa độ của bệnh nhân hơn %1 mm</translation>
    </message>
    <message>
        <source>its image size of %1 x %2 is that of no other slice of its series (%3)</source>
        <translation>kích thước ảnh %1 x %2 của nó không phải của lát cắt nào khác trong chuỗi (%3)</translation>
    </message>
    <message>
        <source>there is not enough memory for the %1 MB its pixels need</source>
        <translation>không đủ bộ nhớ cho %1 MB mà các điểm ảnh của nó cần</translation>
    </message>
    <message>
        <source>it is a DICOMDIR, a directory of other files: choose one of the images it lists</source>
        <translation>đây là DICOMDIR, một danh mục các tệp khác: hãy chọn một trong các ảnh mà nó liệt kê</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>đây không phải là tệp</translation>
    </message>
    <message>
        <source>its row and column directions are not at right angles</source>
        <translation>hướng hàng và cột của nó không vuông góc</translation>
    </message>
    <message>
        <source>its image orientation is not two directions of unit length</source>
        <translation>hướng ảnh của nó không phải là hai hướng có độ dài đơn vị</translation>
    </message>
    <message>
        <source>its slice thickness of %1 mm is more than the %2 mm of any scanner</source>
        <translation>độ dày lát cắt %1 mm của nó lớn hơn %2 mm của bất kỳ máy quét nào</translation>
    </message>
    <message>
        <source>its pixel spacing of %1 mm is more than the %2 mm of any scanner</source>
        <translation>khoảng cách điểm ảnh %1 mm của nó lớn hơn %2 mm của bất kỳ máy quét nào</translation>
    </message>
</context>
<context>
    <name>DoctorInterviewData</name>
    <message>
        <source>Doctor interview</source>
        <translation>Phỏng vấn bác sĩ</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <source>Errir</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Cant add more vectors or points to this calculation</source>
        <translation>Không thể thêm vectơ hoặc điểm vào phép tính này</translation>
    </message>
</context>
<context>
    <name>GavartVectors</name>
    <message>
        <source>[Sum]</source>
        <translation>[Tổng]</translation>
    </message>
    <message>
        <source>[Substraction]</source>
        <translation>[Hiệu]</translation>
    </message>
    <message>
        <source>[Couple replacement]</source>
        <translation>[Thay bằng ngẫu lực]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Không xác định]</translation>
    </message>
    <message>
        <source>Vector 2</source>
        <translation>Vectơ 2</translation>
    </message>
    <message>
        <source>Vector 1</source>
        <translation>Vectơ 1</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Mômen</translation>
    </message>
    <message>
        <source>Center of resistance</source>
        <translation>Tâm cản</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Hiệu</translation>
    </message>
    <message>
        <source>First point</source>
        <translation>Điểm thứ nhất</translation>
    </message>
    <message>
        <source>Minuend</source>
        <translation>Số bị trừ</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Hợp lực</translation>
    </message>
    <message>
        <source>Resultant force</source>
        <translation>Lực tổng hợp</translation>
    </message>
    <message>
        <source>Second point</source>
        <translation>Điểm thứ hai</translation>
    </message>
    <message>
        <source>Subtrahend</source>
        <translation>Số trừ</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Calculating setup distances</source>
        <translation>Đang tính khoảng cách setup</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Đang kiểm tra va chạm giữa các răng</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>filling holes...</source>
        <translation>đang lấp lỗ...</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Răng: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Ảo)</translation>
    </message>
    <message>
        <source>Point to point</source>
        <translation>Điểm tới điểm</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>độ lệch</translation>
    </message>
    <message>
        <source>Do you really want remove </source>
        <translation>Bạn có thực sự muốn xóa </translation>
    </message>
    <message>
        <source>Removing object</source>
        <translation>Đang xóa đối tượng</translation>
    </message>
    <message>
        <source>implant</source>
        <translation>implant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Suspicious points</source>
        <translation>Điểm đáng ngờ</translation>
    </message>
    <message>
        <source>Checking collisions
between teeth</source>
        <translation>Đang kiểm tra va chạm
giữa các răng</translation>
    </message>
    <message>
        <source>Creating boolean object...</source>
        <translation>Đang tạo đối tượng boolean...</translation>
    </message>
    <message>
        <source>Splitting object...</source>
        <translation>Đang tách đối tượng...</translation>
    </message>
    <message>
        <source>Setup from arch</source>
        <translation>Setup từ cung răng</translation>
    </message>
    <message>
        <source>Setup from brackets</source>
        <translation>Setup từ mắc cài</translation>
    </message>
    <message>
        <source>Upper cliped teeth</source>
        <translation>Răng trên đã cắt</translation>
    </message>
    <message>
        <source>Lower cliped teeth</source>
        <translation>Răng dưới đã cắt</translation>
    </message>
    <message>
        <source>Segment Area</source>
        <translation>Diện tích đoạn</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Đoạn</translation>
    </message>
    <message>
        <source>AP Movement</source>
        <translation>Di chuyển trước-sau</translation>
    </message>
    <message>
        <source>Extrusion</source>
        <translation>Trồi răng</translation>
    </message>
    <message>
        <source>Intrusion</source>
        <translation>Lún răng</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Di chuyển chân răng</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Đối tượng</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Đang cắt các đối tượng...</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on first compared study
    %4 mm on second compared study

Please check if points are picked correctly</source>
        <translation>Khoảng cách giữa điểm %1 và %2 là
    %3 mm trên nghiên cứu so sánh thứ nhất
    %4 mm trên nghiên cứu so sánh thứ hai

Vui lòng kiểm tra xem các điểm đã được chọn đúng chưa</translation>
    </message>
    <message>
        <source>Distance between point %1 and %2 is
    %3 mm on Zelk model
    %4 mm on volume data (DICOM files)

Please check if points are picked correctly</source>
        <translation>Khoảng cách giữa điểm %1 và %2 là
    %3 mm trên mô hình Zelk
    %4 mm trên dữ liệu khối (tệp DICOM)

Vui lòng kiểm tra xem các điểm đã được chọn đúng chưa</translation>
    </message>
    <message>
        <source>Aligner position - </source>
        <translation>Vị trí khay - </translation>
    </message>
    <message>
        <source>Upper Aligner position - </source>
        <translation>Vị trí khay trên - </translation>
    </message>
    <message>
        <source>Lower Aligner position - </source>
        <translation>Vị trí khay dưới - </translation>
    </message>
    <message>
        <source>Aligner final position</source>
        <translation>Vị trí cuối của khay</translation>
    </message>
    <message>
        <source>Upper Aligner final position</source>
        <translation>Vị trí cuối của khay trên</translation>
    </message>
    <message>
        <source>Lower Aligner final position</source>
        <translation>Vị trí cuối của khay dưới</translation>
    </message>
    <message>
        <source>Adding cones...</source>
        <translation>Đang thêm hình nón...</translation>
    </message>
    <message>
        <source>Conturing...</source>
        <translation>Đang tạo đường viền...</translation>
    </message>
    <message>
        <source>Removing small objects...</source>
        <translation>Đang xóa các đối tượng nhỏ...</translation>
    </message>
    <message>
        <source>Teeth segmentation...</source>
        <translation>Đang phân đoạn răng...</translation>
    </message>
    <message>
        <source>Creating tooth contour...</source>
        <translation>Đang tạo đường viền răng...</translation>
    </message>
    <message>
        <source>Initial upper position</source>
        <translation>Vị trí ban đầu hàm trên</translation>
    </message>
    <message>
        <source>Initial lower position</source>
        <translation>Vị trí ban đầu hàm dưới</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>chưa đo</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.</source>
        <translation>Không thể đặt mắc cài của răng %1 lên thân răng. Hãy lấy lại các điểm của nó trên thân răng hoặc chọn mắc cài khác.</translation>
    </message>
    <message>
        <source>The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the edge, short of the %3 mm asked. Take the tooth&apos;s points again on the crown&apos;s gingival edge, or lower its Distance to edge.</source>
        <translation>MotionBar của răng %1 chưa được đặt: mặt cắt qua thân răng chỉ dài %2 mm từ mép, ngắn hơn %3 mm được yêu cầu. Hãy lấy lại các điểm của răng trên bờ nướu của thân răng, hoặc giảm Khoảng cách tới mép.</translation>
    </message>
    <message>
        <source>The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short of the %3 mm its bracket asks. Turn the model to the crown&apos;s side (%4) and click its labial and lingual points on the crown&apos;s gingival edge, where it meets the gum, or lower its Distance to edge.</source>
        <translation>Mắc cài của răng %1 chưa được đặt: mặt cắt qua thân răng chỉ dài %2 mm từ mép, ngắn hơn %3 mm mà mắc cài yêu cầu. Hãy xoay mô hình sang mặt bên của thân răng (%4) và bấm các điểm phía môi và phía lưỡi của nó trên bờ nướu của thân răng, nơi nó gặp nướu, hoặc giảm Khoảng cách tới mép.</translation>
    </message>
    <message>
        <source>from the biting side, %1</source>
        <translation>từ mặt nhai, %1</translation>
    </message>
    <message>
        <source>its first contact point with a neighbouring tooth</source>
        <translation>điểm tiếp xúc thứ nhất với răng bên cạnh</translation>
    </message>
    <message>
        <source>its second contact point with a neighbouring tooth</source>
        <translation>điểm tiếp xúc thứ hai với răng bên cạnh</translation>
    </message>
    <message>
        <source>from the crown&apos;s side, %1</source>
        <translation>từ phía bên của thân răng, %1</translation>
    </message>
    <message>
        <source>its labial point on the crown&apos;s gingival edge</source>
        <translation>điểm phía môi trên bờ nướu của thân răng</translation>
    </message>
    <message>
        <source>the middle of its incisal edge</source>
        <translation>điểm giữa bờ cắn</translation>
    </message>
    <message>
        <source>its first cusp</source>
        <translation>núm răng thứ nhất</translation>
    </message>
    <message>
        <source>its second cusp</source>
        <translation>núm răng thứ hai</translation>
    </message>
    <message>
        <source>its lingual point on the crown&apos;s gingival edge</source>
        <translation>điểm phía lưỡi trên bờ nướu của thân răng</translation>
    </message>
    <message>
        <source>The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Cú nhấp cho răng %1 không chạm vào bề mặt nào của mô hình và không có gì được lấy. Hãy lấy %2, ngay trên thân răng %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.</source>
        <translation>Cú nhấp không chạm tới thân răng %1 và không có gì được lấy. Hãy lấy %2, ngay trên thân răng %1.</translation>
    </message>
    <message>
        <source>The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not taken. Take %2, on the crown of %1 itself.</source>
        <translation>Cú nhấp không chạm tới thân răng %1: nó rơi vào răng bên cạnh hoặc nướu, và chiều rộng của răng không được lấy. Hãy lấy %2, ngay trên thân răng %1.</translation>
    </message>
</context>
<context>
    <name>GeometryGroup</name>
    <message>
        <source>Duplicate</source>
        <translation>Bản sao</translation>
    </message>
</context>
<context>
    <name>GeometryJobCheckImplantsSafetyZones</name>
    <message>
        <source>tooth: </source>
        <translation>răng: </translation>
    </message>
</context>
<context>
    <name>GeometryJobMerger</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Chưa tải hình học nào</translation>
    </message>
    <message>
        <source>No named matrices</source>
        <translation>Không có ma trận được đặt tên</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Không có răng</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Đang gộp</translation>
    </message>
    <message>
        <source>Merging failed: %1 could not be joined in %2</source>
        <translation>Gộp thất bại: không thể nối %1 trong %2</translation>
    </message>
    <message>
        <source> upper - merged</source>
        <translation> trên - đã gộp</translation>
    </message>
    <message>
        <source> lower - merged DONE</source>
        <translation> dưới - đã gộp XONG</translation>
    </message>
</context>
<context>
    <name>GeometryObject</name>
    <message>
        <source>Duplicate</source>
        <translation>Bản sao</translation>
    </message>
</context>
<context>
    <name>GeometryObjectImporter</name>
    <message>
        <source>the text STL file cannot be read (%1)</source>
        <translation>không đọc được tệp STL dạng văn bản (%1)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (it does not start with &quot;solid&quot;) nor a binary one (%1)</source>
        <translation>không phải tệp STL: không phải STL văn bản (không bắt đầu bằng &quot;solid&quot;) cũng không phải STL nhị phân (%1)</translation>
    </message>
    <message>
        <source>the STL file holds no facet</source>
        <translation>tệp STL không chứa mặt nào</translation>
    </message>
    <message>
        <source>no importer reads files of this suffix</source>
        <translation>không có trình nhập nào đọc được tệp có phần mở rộng này</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>không mở được tệp</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>tệp trống</translation>
    </message>
    <message>
        <source>not a PLY file (it does not start with &quot;ply&quot;)</source>
        <translation>không phải tệp PLY (không bắt đầu bằng &quot;ply&quot;)</translation>
    </message>
    <message>
        <source>not a VRML 2.0 file (it does not start with &quot;#VRML V2.0&quot;)</source>
        <translation>không phải tệp VRML 2.0 (không bắt đầu bằng &quot;#VRML V2.0&quot;)</translation>
    </message>
    <message>
        <source>not an OBJ file (it is not text)</source>
        <translation>không phải tệp OBJ (không phải văn bản)</translation>
    </message>
    <message>
        <source>not an STL file: no text STL (%1) nor a binary one (%2)</source>
        <translation>không phải tệp STL: không phải STL văn bản (%1) cũng không phải STL nhị phân (%2)</translation>
    </message>
</context>
<context>
    <name>ImageWidget</name>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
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
        <translation>Đặt abutment dẫn</translation>
    </message>
    <message>
        <source>Align abutment</source>
        <translation>Căn chỉnh abutment</translation>
    </message>
    <message>
        <source>Export guiding</source>
        <translation>Xuất dẫn hướng</translation>
    </message>
    <message>
        <source>Lock implant</source>
        <translation>Khóa implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Gỡ implant</translation>
    </message>
</context>
<context>
    <name>ImplantPropertiesToolbar</name>
    <message>
        <source>Brand</source>
        <translation>Nhãn hiệu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Đường kính</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Chiều dài</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Gingival length</source>
        <translation>Chiều dài nướu</translation>
    </message>
    <message>
        <source>Crown length</source>
        <translation>Chiều dài thân răng</translation>
    </message>
    <message>
        <source>Guiding type</source>
        <translation>Loại dẫn hướng</translation>
    </message>
    <message>
        <source>Guiding length</source>
        <translation>Chiều dài dẫn hướng</translation>
    </message>
    <message>
        <source>Cylinder distance</source>
        <translation>Khoảng cách trụ</translation>
    </message>
    <message>
        <source>Inner diameter</source>
        <translation>Đường kính trong</translation>
    </message>
    <message>
        <source>Height above implant</source>
        <translation>Chiều cao trên implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Gỡ implant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove selected implant?</source>
        <translation>Bạn có chắc muốn xóa implant đã chọn?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Không thể căn chỉnh abutment đã chọn: góc của đoạn trên sẽ quá rộng</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Lỗi xuất</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Lỗi khi xuất tệp</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Đang kiểm tra vùng an toàn</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Vui lòng kiểm tra khoảng cách giữa</translation>
    </message>
    <message>
        <source>and</source>
        <translation>và</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Tải tệp lên</translation>
    </message>
    <message>
        <source>Nothing was exported: the scene has no model and no implant with a guiding sleeve.</source>
        <translation>Không có gì được xuất: cảnh không có mô hình hoặc implant có ống dẫn hướng.</translation>
    </message>
    <message>
        <source>Objects exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Đã xuất các đối tượng. Đừng tắt máy tính trước khi thông báo tiếp theo xuất hiện.
Vui lòng kiểm tra hộp thư trong vòng 1 giờ tới</translation>
    </message>
</context>
<context>
    <name>ImplantsLibraryActionsGenerator</name>
    <message>
        <source>Create new implant</source>
        <translation>Tạo implant mới</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Sửa implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Gỡ implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Nhập thư viện</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Xuất thư viện</translation>
    </message>
</context>
<context>
    <name>ImplantsTabActionsGenerator</name>
    <message>
        <source>Add implant</source>
        <translation>Thêm implant</translation>
    </message>
    <message>
        <source>Open implants library</source>
        <translation>Mở thư viện implant</translation>
    </message>
    <message>
        <source>Lock implants</source>
        <translation>Khóa các implant</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Đổi màu</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Replace by name</source>
        <translation>Thay thế theo tên</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Export visible insert to STL</source>
        <translation>Xuất phần chèn đang hiển thị ra STL</translation>
    </message>
    <message>
        <source>Import selected implant to library</source>
        <translation>Nhập implant đã chọn vào thư viện</translation>
    </message>
    <message>
        <source>Upload sleeve</source>
        <translation>Tải lên ống dẫn</translation>
    </message>
    <message>
        <source>Upload insert</source>
        <translation>Tải lên phần chèn</translation>
    </message>
    <message>
        <source>Set as maxillary</source>
        <translation>Đặt là hàm trên</translation>
    </message>
    <message>
        <source>Set as mandibular</source>
        <translation>Đặt là hàm dưới</translation>
    </message>
    <message>
        <source>Set leading</source>
        <translation>Đặt làm dẫn</translation>
    </message>
    <message>
        <source>Make parallel to leading</source>
        <translation>Đặt song song với dẫn</translation>
    </message>
    <message>
        <source>Set leading (Abutment)</source>
        <translation>Đặt làm dẫn (abutment)</translation>
    </message>
    <message>
        <source>Make parallel to leading (Abutment)</source>
        <translation>Đặt song song với dẫn (abutment)</translation>
    </message>
    <message>
        <source>Import scan bodies</source>
        <translation>Nhập scan body</translation>
    </message>
    <message>
        <source>Add scan body</source>
        <translation>Thêm scan body</translation>
    </message>
    <message>
        <source>Remove scan body</source>
        <translation>Gỡ scan body</translation>
    </message>
</context>
<context>
    <name>ImportScanBodiesDialog</name>
    <message>
        <source>Import error</source>
        <translation>Lỗi nhập</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Nhập thành công</translation>
    </message>
</context>
<context>
    <name>LayerContainer</name>
    <message>
        <source>Creating 3D object</source>
        <translation>Đang tạo đối tượng 3D</translation>
    </message>
    <message>
        <source>Updating textures</source>
        <translation>Đang cập nhật kết cấu</translation>
    </message>
</context>
<context>
    <name>LayerContainerDICOMLoader</name>
    <message>
        <source>frame %1 of %2</source>
        <translation>khung hình %1 của %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> và %1 tệp khác</translation>
    </message>
    <message>
        <source>their orientation differs from that of the file&apos;s other frames</source>
        <translation>hướng của chúng khác với hướng của các khung hình khác trong tệp</translation>
    </message>
    <message>
        <source>their orientation differs from the chosen slice&apos;s</source>
        <translation>hướng của chúng khác với hướng của lát cắt đã chọn</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the %1 x %2 mm of the file&apos;s other frames</source>
        <translation>khoảng cách điểm ảnh của chúng khác với %1 x %2 mm của các khung hình khác trong tệp</translation>
    </message>
    <message>
        <source>their pixel spacing differs from the chosen slice&apos;s %1 x %2 mm</source>
        <translation>khoảng cách điểm ảnh của chúng khác với %1 x %2 mm của lát cắt đã chọn</translation>
    </message>
    <message>
        <source>%1 of %2 slices of the series were left out: %3 (%4)</source>
        <translation>%1 trong %2 lát cắt của chuỗi đã bị bỏ qua: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 gives a rescale slope of 0; taken as 1</source>
        <translation>%1 cho hệ số góc chuyển đổi bằng 0; được lấy là 1</translation>
    </message>
    <message>
        <source>%1 give a rescale slope of 0; taken as 1</source>
        <translation>%1 cho hệ số góc chuyển đổi bằng 0; được lấy là 1</translation>
    </message>
    <message>
        <source>%1 file(s) of the series could not be read and were left out: %2</source>
        <translation>%1 tệp của chuỗi không đọc được và đã bị bỏ qua: %2</translation>
    </message>
    <message>
        <source>%1 is a localizer (scout) and was left out; the series of its study beside it was loaded</source>
        <translation>%1 là ảnh định vị (scout) và đã bị bỏ qua; chuỗi ảnh cùng nghiên cứu bên cạnh đã được tải</translation>
    </message>
    <message>
        <source>the frames</source>
        <translation>các khung hình</translation>
    </message>
    <message>
        <source>their instance numbers or names</source>
        <translation>số thứ tự ảnh hoặc tên của chúng</translation>
    </message>
    <message>
        <source>%1 of %2 slices give no position; each was placed by its %3 between its neighbours (%4)</source>
        <translation>%1 trong %2 lát cắt không có vị trí; mỗi lát được đặt theo %3 của nó giữa các lát lân cận (%4)</translation>
    </message>
    <message>
        <source>frame number</source>
        <translation>số khung hình</translation>
    </message>
    <message>
        <source>instance number</source>
        <translation>số thứ tự ảnh</translation>
    </message>
    <message>
        <source>they give no position, and their frame numbers place them between no two frames that do</source>
        <translation>chúng không có vị trí, và số khung hình của chúng không đặt chúng giữa hai khung hình nào có vị trí</translation>
    </message>
    <message>
        <source>they lie off the series&apos; spacing of %1 mm</source>
        <translation>chúng nằm lệch khỏi khoảng cách %1 mm của chuỗi</translation>
    </message>
    <message>
        <source>they lie more than %1 mm from the rest of the series</source>
        <translation>chúng cách phần còn lại của chuỗi hơn %1 mm</translation>
    </message>
    <message>
        <source>all %1 slices of the series give one position: they are stacked in the order of %2, as far apart as their slice thickness says</source>
        <translation>tất cả %1 lát cắt của chuỗi cho cùng một vị trí: chúng được xếp theo thứ tự %2, cách nhau bằng độ dày lát cắt</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the file; they are stacked in the order of its frames, the first at the top</source>
        <translation>tệp không cho biết thứ tự lát cắt; chúng được xếp theo thứ tự các khung hình của tệp, lát đầu tiên ở trên cùng</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by instance number, the first at the top</source>
        <translation>các tệp không cho biết thứ tự lát cắt; chúng được xếp theo số thứ tự ảnh, lát đầu tiên ở trên cùng</translation>
    </message>
    <message>
        <source>the order of the slices is not given by the files; they are stacked by file name, the first at the top</source>
        <translation>các tệp không cho biết thứ tự lát cắt; chúng được xếp theo tên tệp, lát đầu tiên ở trên cùng</translation>
    </message>
    <message>
        <source>%1 slice(s) missing between %2 and %3 (%4 mm apart, the series&apos; spacing is %5 mm) were made from those two, so that distances in the volume stay true</source>
        <translation>%1 lát cắt bị thiếu giữa %2 và %3 (cách nhau %4 mm, khoảng cách của chuỗi là %5 mm) đã được tạo từ hai lát đó, để khoảng cách trong khối vẫn đúng</translation>
    </message>
    <message>
        <source>they give no position, and their instance numbers place them between no two slices that do</source>
        <translation>chúng không có vị trí, và số thứ tự ảnh của chúng không đặt chúng giữa hai lát cắt nào có vị trí</translation>
    </message>
    <message>
        <source>the chosen slice gives no frame of reference, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>lát cắt đã chọn không cho hệ quy chiếu, và không phải mọi lát cắt của chuỗi đều cho cùng một hệ: %1 cho hệ khác với %2</translation>
    </message>
    <message>
        <source>the chosen slice gives no acquisition number, and not all slices of the series give the same: %1 give another than %2</source>
        <translation>lát cắt đã chọn không cho số lần thu nhận, và không phải mọi lát cắt của chuỗi đều cho cùng một số: %1 cho số khác với %2</translation>
    </message>
    <message>
        <source>they lie in another frame of reference than the chosen slice&apos;s</source>
        <translation>chúng nằm trong một hệ quy chiếu khác với lát cắt đã chọn</translation>
    </message>
    <message>
        <source>their image size differs from the chosen slice&apos;s %1 x %2</source>
        <translation>kích thước ảnh của chúng khác với %1 x %2 của lát cắt đã chọn</translation>
    </message>
    <message>
        <source>their position lies more than %1 mm from the origin of the patient&apos;s coordinates</source>
        <translation>vị trí của chúng cách gốc tọa độ của bệnh nhân hơn %1 mm</translation>
    </message>
    <message>
        <source>they are of another acquisition than the chosen slice&apos;s (number %1) over the same part of the patient</source>
        <translation>chúng thuộc một lần thu nhận khác với lát cắt đã chọn (số %1) trên cùng một phần của bệnh nhân</translation>
    </message>
    <message>
        <source>each lies where a slice of the chosen slice&apos;s acquisition lies</source>
        <translation>mỗi lát nằm ở chỗ của một lát cắt thuộc lần thu nhận của lát cắt đã chọn</translation>
    </message>
    <message>
        <source>each lies where a frame of a lower number lies</source>
        <translation>mỗi khung nằm ở chỗ của một khung hình có số nhỏ hơn</translation>
    </message>
    <message>
        <source>each lies where a slice of a lower instance number lies</source>
        <translation>mỗi lát nằm ở chỗ của một lát cắt có số thứ tự ảnh nhỏ hơn</translation>
    </message>
    <message>
        <source>each lies where another slice lies that comes before it in the files&apos; order</source>
        <translation>mỗi lát nằm ở chỗ của một lát cắt khác đứng trước nó theo thứ tự các tệp</translation>
    </message>
    <message>
        <source>it lies off its series&apos; spacing of %1 mm, so it is in no volume of the series</source>
        <translation>nó nằm lệch khỏi khoảng cách %1 mm của loạt ảnh, nên không thuộc khối nào của loạt ảnh</translation>
    </message>
    <message>
        <source>%1 of the folder&apos;s entries are not files and were left out: %2</source>
        <translation>%1 mục trong thư mục không phải là tệp và đã bị bỏ qua: %2</translation>
    </message>
    <message>
        <source>a volume along the patient&apos;s axes that holds its tilted or turned slices would need %1 million voxels, too many for its %2 million pixels</source>
        <translation>một khối theo các trục của bệnh nhân chứa các lát nghiêng hoặc xoay của nó sẽ cần %1 triệu voxel, quá nhiều so với %2 triệu điểm ảnh của nó</translation>
    </message>
    <message>
        <source>the slices were taken with the gantry tilted by %1 degrees; the series was resampled onto the patient&apos;s axes, every voxel where its file says</source>
        <translation>các lát được chụp với gantry nghiêng %1 độ; chuỗi ảnh đã được lấy mẫu lại theo các trục của bệnh nhân, mỗi voxel ở đúng nơi tệp của nó cho biết</translation>
    </message>
    <message>
        <source>the slices are turned %1 degrees from the patient&apos;s axes; the series was resampled onto them, every voxel where its file says</source>
        <translation>các lát bị xoay %1 độ so với các trục của bệnh nhân; chuỗi ảnh đã được lấy mẫu lại theo các trục đó, mỗi voxel ở đúng nơi tệp của nó cho biết</translation>
    </message>
    <message>
        <source>they lie off the line the other slices follow</source>
        <translation>chúng nằm lệch khỏi đường mà các lát khác đi theo</translation>
    </message>
    <message>
        <source>its slices lie %1 mm apart, more than the %2 mm of any scanner</source>
        <translation>các lát cắt của nó cách nhau %1 mm, hơn %2 mm của bất kỳ máy quét nào</translation>
    </message>
    <message>
        <source>its slices lie along a line %1 degrees off their normal, past the steepest gantry tilt of %2 degrees</source>
        <translation>các lát cắt của nó nằm dọc một đường lệch %1 độ so với pháp tuyến của chúng, vượt quá độ nghiêng gantry lớn nhất là %2 độ</translation>
    </message>
    <message>
        <source>its pixels reach further from the origin of the patient&apos;s coordinates than any scanner</source>
        <translation>các điểm ảnh của nó vươn xa gốc tọa độ bệnh nhân hơn bất kỳ máy quét nào</translation>
    </message>
</context>
<context>
    <name>LibraryArchive</name>
    <message>
        <source>The library %1 cannot be created: the folder %2 cannot be made.</source>
        <translation>Không thể tạo thư viện %1: không thể tạo thư mục %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be created: %2.</source>
        <translation>Không thể tạo thư viện %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 cannot be opened: %2.</source>
        <translation>Không thể mở thư viện %1: %2.</translation>
    </message>
    <message>
        <source>The library %1 is not open.</source>
        <translation>Thư viện %1 chưa được mở.</translation>
    </message>
    <message>
        <source>the catalogue cannot be stored</source>
        <translation>không thể lưu danh mục</translation>
    </message>
    <message>
        <source>The library %1 cannot be written: %2.</source>
        <translation>Không thể ghi thư viện %1: %2.</translation>
    </message>
</context>
<context>
    <name>MainActionsGenerator</name>
    <message>
        <source>Import DICOM files</source>
        <translation>Nhập tệp DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Nhập tệp X-quang</translation>
    </message>
    <message>
        <source>Save study</source>
        <translation>Lưu nghiên cứu</translation>
    </message>
    <message>
        <source>Save study as</source>
        <translation>Lưu nghiên cứu thành</translation>
    </message>
    <message>
        <source>Import maxilla 3D model file</source>
        <translation>Nhập tệp mô hình 3D hàm trên</translation>
    </message>
    <message>
        <source>Import mandible 3D model file</source>
        <translation>Nhập tệp mô hình 3D hàm dưới</translation>
    </message>
    <message>
        <source>Import 3D model file</source>
        <translation>Nhập tệp mô hình 3D</translation>
    </message>
    <message>
        <source>Create ISO file</source>
        <translation>Tạo tệp ISO</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Upload as Zelk model file</source>
        <translation>Tải lên dưới dạng tệp mô hình Zelk</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Mở nghiên cứu</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Mở nghiên cứu để so sánh</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Hiện khối thể tích</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Hiện đường viền ngoài</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Hiện các mặt phẳng</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Hiện MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Hiện khối thể tích chất lượng tốt</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Hiện các đối tượng 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Hiện khớp cắn</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Cập nhật khớp cắn</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Hiện tiếp xúc khớp cắn</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Hiện va chạm</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Chế độ xem DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Chế độ xem toàn cảnh</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Chế độ xem chồng hình</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Một khung nhìn</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Bốn khung nhìn</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Hai khung nhìn</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Chế độ xem khớp cắn</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Đơn</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Xoay đối tượng</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Co giãn đối tượng</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Di chuyển tâm xoay</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Chọn điểm</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Nhìn trước</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Nhìn sau</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Nhìn trái</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Nhìn phải</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Nhìn trên</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Nhìn dưới</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Đặt lại khung nhìn</translation>
    </message>
    <message>
        <source>Show / Hide all tabs</source>
        <translation>Hiện / ẩn tất cả các thẻ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Đảo DICOM phải với trái</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Đảo DICOM đầu với chân</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Đảo DICOM trước với sau</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mặt trăng</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Mở tệp mô hình</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Mở tệp giá khớp</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Mở mô hình tiếp theo</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Quản lý mô hình</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Lưu tệp mô hình</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Lưu tệp mô hình thành</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Mở tệp mô hình để so sánh</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Hiện lưới</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Ẩn đế</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Chế độ xem phối cảnh</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Chế độ xem nổi</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Hiện hàm trên</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Hiện hàm dưới</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Dời mặt phẳng hiện tại ra trước (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Dời mặt phẳng hiện tại ra trước (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Dời mặt phẳng hiện tại ra sau (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Dời mặt phẳng hiện tại ra sau (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Cắt theo mặt phẳng hiện tại</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Đảo mặt cắt</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Đặt lại mặt cắt</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Đo điểm tới điểm</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Đo điểm tới mặt phẳng</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Đo đoạn</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Đo điểm tham chiếu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Đo mặt phẳng tới mặt phẳng</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Độ cắn chìa</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Độ cắn phủ</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Chiếu lên mặt phẳng</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>In số đo</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>In khung nhìn</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>In khung nhìn (nền trắng)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>In mô hình nhìn trước 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>In mô hình nhìn trái 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>In mô hình nhìn phải 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>In mô hình nhìn trên 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>In mô hình nhìn dưới 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>In khớp cắn</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>In báo cáo</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>In báo cáo máng hướng dẫn phẫu thuật</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>In báo cáo máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Nhập phim đo sọ</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Xuất phim đo sọ</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Xóa phim đo sọ</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Đóng ứng dụng</translation>
    </message>
    <message>
        <source>Close study</source>
        <translation>Đóng nghiên cứu</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Chồng các mô hình</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Hủy chồng hình</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Cài đặt ứng dụng</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Thông tin mô hình</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Khóa nghiên cứu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Lịch sử phiên bản</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Hiện các thẻ mặc định</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Đặt lại giao diện phần mềm</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Tạo PDF với sáu khung nhìn</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Close model file</source>
        <translation>Đóng tệp mô hình</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Mở tệp mô hình</translation>
    </message>
    <message>
        <source>Open next model</source>
        <translation>Mở mô hình tiếp theo</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Quản lý mô hình</translation>
    </message>
    <message>
        <source>Upload model</source>
        <translation>Tải lên mô hình</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Chồng các mô hình</translation>
    </message>
    <message>
        <source>Cancel superimposition</source>
        <translation>Hủy chồng hình</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Revert soft tissue object types</source>
        <translation>Khôi phục loại đối tượng mô mềm</translation>
    </message>
    <message>
        <source>Export visible objects seperately</source>
        <translation>Xuất riêng từng đối tượng đang hiển thị</translation>
    </message>
    <message>
        <source>Open study</source>
        <translation>Mở nghiên cứu</translation>
    </message>
    <message>
        <source>Open study for comparison</source>
        <translation>Mở nghiên cứu để so sánh</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Show volume</source>
        <translation>Hiện khối thể tích</translation>
    </message>
    <message>
        <source>Show outline</source>
        <translation>Hiện đường viền ngoài</translation>
    </message>
    <message>
        <source>Show planes</source>
        <translation>Hiện các mặt phẳng</translation>
    </message>
    <message>
        <source>Show MPI</source>
        <translation>Hiện MPI</translation>
    </message>
    <message>
        <source>Show good volume quality</source>
        <translation>Hiện khối thể tích chất lượng tốt</translation>
    </message>
    <message>
        <source>Show 3D objects</source>
        <translation>Hiện các đối tượng 3D</translation>
    </message>
    <message>
        <source>Show occlusion</source>
        <translation>Hiện khớp cắn</translation>
    </message>
    <message>
        <source>Show original colors adjustments</source>
        <translation>Hiện điều chỉnh màu gốc</translation>
    </message>
    <message>
        <source>Update occlusion</source>
        <translation>Cập nhật khớp cắn</translation>
    </message>
    <message>
        <source>Show occlusion contact</source>
        <translation>Hiện tiếp xúc khớp cắn</translation>
    </message>
    <message>
        <source>Show collisions</source>
        <translation>Hiện va chạm</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Phát hiện va chạm</translation>
    </message>
    <message>
        <source>DICOM view</source>
        <translation>Chế độ xem DICOM</translation>
    </message>
    <message>
        <source>Panoramic view</source>
        <translation>Chế độ xem toàn cảnh</translation>
    </message>
    <message>
        <source>Implant view</source>
        <translation>Chế độ xem implant</translation>
    </message>
    <message>
        <source>Six views</source>
        <translation>Sáu khung nhìn</translation>
    </message>
    <message>
        <source>Custom views</source>
        <translation>Khung nhìn tùy chỉnh</translation>
    </message>
    <message>
        <source>Superimposition view</source>
        <translation>Chế độ xem chồng hình</translation>
    </message>
    <message>
        <source>One view</source>
        <translation>Một khung nhìn</translation>
    </message>
    <message>
        <source>Four views</source>
        <translation>Bốn khung nhìn</translation>
    </message>
    <message>
        <source>Two views</source>
        <translation>Hai khung nhìn</translation>
    </message>
    <message>
        <source>Occlusion view</source>
        <translation>Chế độ xem khớp cắn</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Đơn</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Rotate object</source>
        <translation>Xoay đối tượng</translation>
    </message>
    <message>
        <source>Pan object</source>
        <translation>Di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Scale object</source>
        <translation>Co giãn đối tượng</translation>
    </message>
    <message>
        <source>Pan pivot</source>
        <translation>Di chuyển tâm xoay</translation>
    </message>
    <message>
        <source>Pick point</source>
        <translation>Chọn điểm</translation>
    </message>
    <message>
        <source>Front view</source>
        <translation>Nhìn trước</translation>
    </message>
    <message>
        <source>Back view</source>
        <translation>Nhìn sau</translation>
    </message>
    <message>
        <source>Left view</source>
        <translation>Nhìn trái</translation>
    </message>
    <message>
        <source>Right view</source>
        <translation>Nhìn phải</translation>
    </message>
    <message>
        <source>Top view</source>
        <translation>Nhìn trên</translation>
    </message>
    <message>
        <source>Bottom view</source>
        <translation>Nhìn dưới</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Đặt lại khung nhìn</translation>
    </message>
    <message>
        <source>Show orginal colors</source>
        <translation>Hiện màu gốc</translation>
    </message>
    <message>
        <source>Hide not orginal</source>
        <translation>Ẩn phần không phải gốc</translation>
    </message>
    <message>
        <source>Show/Hide all tabs</source>
        <translation>Hiện/ẩn tất cả các thẻ</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>Tà&amp;i khoản</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <source>Swap DICOMs right with left</source>
        <translation>Đảo DICOM phải với trái</translation>
    </message>
    <message>
        <source>Swap DICOMs head with foot</source>
        <translation>Đảo DICOM đầu với chân</translation>
    </message>
    <message>
        <source>Swap DICOMs anterior with posterior</source>
        <translation>Đảo DICOM trước với sau</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mặt trăng</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Mở tệp giá khớp</translation>
    </message>
    <message>
        <source>Open model file for comparison</source>
        <translation>Mở tệp mô hình để so sánh</translation>
    </message>
    <message>
        <source>Load attachement</source>
        <translation>Tải attachment</translation>
    </message>
    <message>
        <source>Load cube</source>
        <translation>Tải khối lập phương</translation>
    </message>
    <message>
        <source>Load ball</source>
        <translation>Tải khối cầu</translation>
    </message>
    <message>
        <source>Load oval</source>
        <translation>Tải hình bầu dục</translation>
    </message>
    <message>
        <source>Load trapezoid</source>
        <translation>Tải hình thang</translation>
    </message>
    <message>
        <source>Merge upper objects</source>
        <translation>Gộp các đối tượng trên</translation>
    </message>
    <message>
        <source>Merge upper objects from view</source>
        <translation>Gộp các đối tượng trên từ khung nhìn</translation>
    </message>
    <message>
        <source>Merge lower objects from view</source>
        <translation>Gộp các đối tượng dưới từ khung nhìn</translation>
    </message>
    <message>
        <source>Merge lower objects</source>
        <translation>Gộp các đối tượng dưới</translation>
    </message>
    <message>
        <source>Replace object</source>
        <translation>Thay thế đối tượng</translation>
    </message>
    <message>
        <source>Save model file</source>
        <translation>Lưu tệp mô hình</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Lưu tệp mô hình thành</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Hiện lưới</translation>
    </message>
    <message>
        <source>Hide bases</source>
        <translation>Ẩn đế</translation>
    </message>
    <message>
        <source>Show RTG</source>
        <translation>Hiện X-quang</translation>
    </message>
    <message>
        <source>Hide left side</source>
        <translation>Ẩn bên trái</translation>
    </message>
    <message>
        <source>Hide right side</source>
        <translation>Ẩn bên phải</translation>
    </message>
    <message>
        <source>Perspective view</source>
        <translation>Chế độ xem phối cảnh</translation>
    </message>
    <message>
        <source>Stereo view</source>
        <translation>Chế độ xem nổi</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Hiện hàm trên</translation>
    </message>
    <message>
        <source>Show both jaws</source>
        <translation>Hiện cả hai hàm</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Hiện hàm dưới</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+1)</source>
        <translation>Dời mặt phẳng hiện tại ra trước (+1)</translation>
    </message>
    <message>
        <source>Move current plane anteriorly (+0.1)</source>
        <translation>Dời mặt phẳng hiện tại ra trước (+0,1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+1)</source>
        <translation>Dời mặt phẳng hiện tại ra sau (+1)</translation>
    </message>
    <message>
        <source>Move current plane posteriorly (+0.1)</source>
        <translation>Dời mặt phẳng hiện tại ra sau (+0,1)</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Cắt theo mặt phẳng hiện tại</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Đảo mặt cắt</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Đặt lại mặt cắt</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Đo điểm tới điểm</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Đo điểm tới mặt phẳng</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Đo đoạn</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Đo điểm tham chiếu</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Đo mặt phẳng tới mặt phẳng</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Độ cắn chìa</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Độ cắn phủ</translation>
    </message>
    <message>
        <source>Project on plane</source>
        <translation>Chiếu lên mặt phẳng</translation>
    </message>
    <message>
        <source>Print measurements</source>
        <translation>In số đo</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Chồng hình setup</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Cài đặt ứng dụng</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Change language</source>
        <translation>Đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Print view</source>
        <translation>In khung nhìn</translation>
    </message>
    <message>
        <source>Print view (white background)</source>
        <translation>In khung nhìn (nền trắng)</translation>
    </message>
    <message>
        <source>Print model front view 1:1</source>
        <translation>In mô hình nhìn trước 1:1</translation>
    </message>
    <message>
        <source>Print model left view 1:1</source>
        <translation>In mô hình nhìn trái 1:1</translation>
    </message>
    <message>
        <source>Print model right view 1:1</source>
        <translation>In mô hình nhìn phải 1:1</translation>
    </message>
    <message>
        <source>Print model top view 1:1</source>
        <translation>In mô hình nhìn trên 1:1</translation>
    </message>
    <message>
        <source>Print model bottom view 1:1</source>
        <translation>In mô hình nhìn dưới 1:1</translation>
    </message>
    <message>
        <source>Print occlusion</source>
        <translation>In khớp cắn</translation>
    </message>
    <message>
        <source>Print drill guide report</source>
        <translation>In báo cáo máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Print surgical guide report</source>
        <translation>In báo cáo máng hướng dẫn phẫu thuật</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Phân đoạn răng hàng loạt</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Thông tin mô hình</translation>
    </message>
    <message>
        <source>Lock study</source>
        <translation>Khóa nghiên cứu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Lịch sử phiên bản</translation>
    </message>
    <message>
        <source>Show default tabs</source>
        <translation>Hiện các thẻ mặc định</translation>
    </message>
    <message>
        <source>Reset software GUI</source>
        <translation>Đặt lại giao diện phần mềm</translation>
    </message>
    <message>
        <source>Import cefalometry</source>
        <translation>Nhập phim đo sọ</translation>
    </message>
    <message>
        <source>Export cefalometry</source>
        <translation>Xuất phim đo sọ</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Xuất attachment</translation>
    </message>
    <message>
        <source>Delete cefalometry</source>
        <translation>Xóa phim đo sọ</translation>
    </message>
    <message>
        <source>Generate PDF with six views</source>
        <translation>Tạo PDF với sáu khung nhìn</translation>
    </message>
    <message>
        <source>Open management dialog</source>
        <translation>Mở cửa sổ quản lý</translation>
    </message>
    <message>
        <source>Personal information</source>
        <translation>Thông tin cá nhân</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Tệp mới</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Tạo XML</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>Semi automatic setup</source>
        <translation>Setup bán tự động</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Hiện mắc cài trên dây cung</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Ẩn nướu</translation>
    </message>
    <message>
        <source>not a picture in a format the program reads</source>
        <translation>không phải ảnh ở định dạng chương trình đọc được</translation>
    </message>
    <message>
        <source>the picture could not be read (%1)</source>
        <translation>không đọc được ảnh (%1)</translation>
    </message>
    <message>
        <source>Import cephalometry</source>
        <translation>Nhập phim đo sọ</translation>
    </message>
    <message>
        <source>Export cephalometry</source>
        <translation>Xuất phim đo sọ</translation>
    </message>
    <message>
        <source>Delete cephalometry</source>
        <translation>Xóa phim đo sọ</translation>
    </message>
    <message>
        <source>Show MIP</source>
        <translation>Hiện MIP</translation>
    </message>
    <message>
        <source>Swap DICOMs top with bottom</source>
        <translation>Đảo DICOM trên với dưới</translation>
    </message>
    <message>
        <source>Swap DICOMs front with back</source>
        <translation>Đảo DICOM trước với sau</translation>
    </message>
    <message>
        <source>Load attachment</source>
        <translation>Tải attachment</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Load sphere</source>
        <translation>Tải khối cầu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>In mô hình 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;Movement</source>
        <translation>&amp;Di chuyển</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Khung nhìn hiện tại</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Mặt phẳng</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Mặt cắt</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Công cụ</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Giao diện</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Cửa sổ</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Quản lý mô hình</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Khung nhìn</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Đoạn 15-16</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Đoạn 13-14</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Đoạn 11-12</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Đoạn 21-22</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Đoạn 23-24</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Đoạn 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Đoạn 35-36</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Đoạn 33-34</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Đoạn 31-32</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Đoạn 41-42</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Đoạn 43-44</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Đoạn 45-46</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Đoạn 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Đoạn 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Đoạn 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Đoạn 43-44-45</translation>
    </message>
    <message>
        <source>Segment S14-15</source>
        <translation>Đoạn S14-15</translation>
    </message>
    <message>
        <source>Segment S12-13</source>
        <translation>Đoạn S12-13</translation>
    </message>
    <message>
        <source>Segment S21-11</source>
        <translation>Đoạn S21-11</translation>
    </message>
    <message>
        <source>Segment S22-23</source>
        <translation>Đoạn S22-23</translation>
    </message>
    <message>
        <source>Segment S24-25</source>
        <translation>Đoạn S24-25</translation>
    </message>
    <message>
        <source>Segment S34-35</source>
        <translation>Đoạn S34-35</translation>
    </message>
    <message>
        <source>Segment S32-33</source>
        <translation>Đoạn S32-33</translation>
    </message>
    <message>
        <source>Segment S41-31</source>
        <translation>Đoạn S41-31</translation>
    </message>
    <message>
        <source>Segment S42-43</source>
        <translation>Đoạn S42-43</translation>
    </message>
    <message>
        <source>Segment S44-45</source>
        <translation>Đoạn S44-45</translation>
    </message>
    <message>
        <source>Measurement 16 TO 26</source>
        <translation>Đo từ 16 ĐẾN 26</translation>
    </message>
    <message>
        <source>Measurement 14 TO 24</source>
        <translation>Đo từ 14 ĐẾN 24</translation>
    </message>
    <message>
        <source>Measurement 36 TO 46</source>
        <translation>Đo từ 36 ĐẾN 46</translation>
    </message>
    <message>
        <source>Measurement 34 TO 44</source>
        <translation>Đo từ 34 ĐẾN 44</translation>
    </message>
    <message>
        <source>Measurement Lu</source>
        <translation>Đo Lu</translation>
    </message>
    <message>
        <source>Bolton entire index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Chỉ số Bolton toàn bộ: %1 %, kỳ vọng: %2 %, độ lệch: %3 %</translation>
    </message>
    <message>
        <source>Bolton partial index: %1 %, expected: %2 %, deviation: %3 %</source>
        <translation>Chỉ số Bolton một phần: %1 %, kỳ vọng: %2 %, độ lệch: %3 %</translation>
    </message>
    <message>
        <source>Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström hàm trên S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, chênh lệch: %7 mm</translation>
    </message>
    <message>
        <source>Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm</source>
        <translation>Lundström hàm dưới S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, chênh lệch: %7 mm</translation>
    </message>
    <message>
        <source>Tonn: %1 %, expected: %2 %</source>
        <translation>Tonn: %1 %, kỳ vọng: %2 %</translation>
    </message>
    <message>
        <source>Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn hàm trên đo được %1 mm, kỳ vọng: %2 mm, độ lệch: %3 mm</translation>
    </message>
    <message>
        <source>Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm</source>
        <translation>Tonn hàm dưới đo được %1 mm, kỳ vọng: %2 mm, độ lệch: %3 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm</source>
        <translation>Korkhaus hàm trên kỳ vọng: %1 mm, hàm dưới kỳ vọng: %2 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm</source>
        <translation>Korkhaus độ lệch hàm trên: %1 mm, độ lệch hàm dưới: %2 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich hàm trên kỳ vọng: %1 mm, bên trái đo được: %2 mm, độ lệch bên trái: %3 mm, bên phải đo được: %4 mm, độ lệch bên phải: %5 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm</source>
        <translation>Popovich hàm dưới kỳ vọng: %1 mm, bên trái đo được: %2 mm, độ lệch bên trái: %3 mm, bên phải đo được: %4 mm, độ lệch bên phải: %5 mm</translation>
    </message>
    <message>
        <source>Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm</source>
        <translation>Pont tổng răng cửa trên: %1 mm, độ rộng phía trước kỳ vọng: %2 mm, độ rộng phía sau kỳ vọng: %3 mm</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont độ lệch độ rộng phía trước hàm trên: %1 mm, độ lệch độ rộng phía sau: %2 mm</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm</source>
        <translation>Pont độ lệch độ rộng phía trước hàm dưới: %1 mm, độ lệch độ rộng phía sau: %2 mm</translation>
    </message>
    <message>
        <source>Anterio ratio: %1 %</source>
        <translation>Tỷ lệ phía trước: %1 %</translation>
    </message>
    <message>
        <source>PARIndex upper right segment:</source>
        <translation>Chỉ số PAR đoạn trên phải:</translation>
    </message>
    <message>
        <source>PARIndex upper anterior segment:</source>
        <translation>Chỉ số PAR đoạn trên trước:</translation>
    </message>
    <message>
        <source>PARIndex upper left segment:</source>
        <translation>Chỉ số PAR đoạn trên trái:</translation>
    </message>
    <message>
        <source>PARIndex lower right segment:</source>
        <translation>Chỉ số PAR đoạn dưới phải:</translation>
    </message>
    <message>
        <source>PARIndex lower anterior segment:</source>
        <translation>Chỉ số PAR đoạn dưới trước:</translation>
    </message>
    <message>
        <source>PARIndex lower left segment:</source>
        <translation>Chỉ số PAR đoạn dưới trái:</translation>
    </message>
    <message>
        <source>PARIndex right buccal occlusion:</source>
        <translation>Chỉ số PAR khớp cắn phía má bên phải:</translation>
    </message>
    <message>
        <source>PARIndex overjet:</source>
        <translation>Chỉ số PAR độ cắn chìa:</translation>
    </message>
    <message>
        <source>PARIndex overbite:</source>
        <translation>Chỉ số PAR độ cắn phủ:</translation>
    </message>
    <message>
        <source>PARIndex centerline:</source>
        <translation>Chỉ số PAR đường giữa:</translation>
    </message>
    <message>
        <source>PARIndex left buccal occlusion:</source>
        <translation>Chỉ số PAR khớp cắn phía má bên trái:</translation>
    </message>
    <message>
        <source>PARIndex sum:</source>
        <translation>Chỉ số PAR tổng:</translation>
    </message>
    <message>
        <source>Model files (%1)</source>
        <translation>Tệp mô hình (%1)</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Số an sinh xã hội:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Thành phố:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Quốc gia:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID phòng khám:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Người thao tác:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Ngày quét:</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Thay đổi theo chiều đứng (y) so với mặt phẳng Frankfort</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(giá trị dương hướng về phía thân răng)</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Thay đổi theo chiều trước sau (z) so với mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(giá trị dương hướng ra trước)</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Thay đổi theo chiều ngang (x) so với mặt phẳng đứng dọc giữa</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(giá trị dương hướng sang trái)</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Khoảng cách theo chiều đứng (y) so với mặt phẳng Frankfort</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Khoảng cách theo chiều trước sau (z) so với mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Khoảng cách theo chiều ngang (x) so với mặt phẳng đứng dọc giữa</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Đối tượng 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectơ</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Setup tự động</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Phỏng vấn</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>tệp không tồn tại</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>đây là thư mục, không phải tệp</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>đây không phải là tệp</translation>
    </message>
    <message>
        <source>no permission to read the file</source>
        <translation>không có quyền đọc tệp</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>tệp trống</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>thư mục không tồn tại</translation>
    </message>
    <message>
        <source>a file stands where the folder should be</source>
        <translation>có một tệp ở vị trí của thư mục</translation>
    </message>
    <message>
        <source>the folder takes no new files (no permission or a read-only disk)</source>
        <translation>thư mục không nhận tệp mới (không có quyền hoặc đĩa chỉ đọc)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>tệp chỉ đọc</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>không ghi được tệp</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>không đọc được tệp</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Các thẻ</translation>
    </message>
    <message>
        <source>The image folders are not set.</source>
        <translation>Chưa đặt các thư mục ảnh.</translation>
    </message>
    <message>
        <source>Creating the ISO file was cancelled.</source>
        <translation>Đã hủy tạo tệp ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files (xorriso or genisoimage) is not installed.</source>
        <translation>Chưa cài chương trình ghi tệp ISO (xorriso hoặc genisoimage).</translation>
    </message>
    <message>
        <source>The program that writes ISO files could not be started.</source>
        <translation>Không thể khởi động chương trình ghi tệp ISO.</translation>
    </message>
    <message>
        <source>The program that writes ISO files did not finish in time.</source>
        <translation>Chương trình ghi tệp ISO không hoàn tất kịp thời.</translation>
    </message>
    <message>
        <source>The program that writes ISO files failed (exit code %1).</source>
        <translation>Chương trình ghi tệp ISO thất bại (mã thoát %1).</translation>
    </message>
    <message>
        <source>The ISO file could not be written.</source>
        <translation>Không ghi được tệp ISO.</translation>
    </message>
    <message>
        <source>Bolton entire index: not measured</source>
        <translation>Chỉ số Bolton toàn bộ: chưa đo</translation>
    </message>
    <message>
        <source>Bolton partial index: not measured</source>
        <translation>Chỉ số Bolton một phần: chưa đo</translation>
    </message>
    <message>
        <source>Tonn: not measured</source>
        <translation>Tonn: chưa đo</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Khay trong suốt</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Phân tích</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Cung răng</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Giá khớp</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Vị trí ban đầu</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Đo sọ</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Đo sọ</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Phiếu lâm sàng</translation>
    </message>
    <message>
        <source>IPA</source>
        <translation>IPA</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Đo</translation>
    </message>
    <message>
        <source>MotionBar</source>
        <translation>MotionBar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Đối tượng 3D</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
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
        <translation>Phẫu thuật</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Máng phẫu thuật</translation>
    </message>
    <message>
        <source>S%1: %2 mm</source>
        <translation>S%1: %2 mm</translation>
    </message>
    <message>
        <source>S%1: not measured</source>
        <translation>S%1: chưa đo</translation>
    </message>
    <message>
        <source>Lundstrom maxilla: not measured</source>
        <translation>Lundström hàm trên: chưa đo</translation>
    </message>
    <message>
        <source>Lundstrom maxilla %1, discrepancy: not measured</source>
        <translation>Lundström hàm trên %1, chênh lệch: chưa đo</translation>
    </message>
    <message>
        <source>Lundstrom mandible: not measured</source>
        <translation>Lundström hàm dưới: chưa đo</translation>
    </message>
    <message>
        <source>Lundstrom mandible %1, discrepancy: not measured</source>
        <translation>Lundström hàm dưới %1, chênh lệch: chưa đo</translation>
    </message>
    <message>
        <source>Korkhaus: not measured</source>
        <translation>Korkhaus: chưa đo</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured</source>
        <translation>Korkhaus độ lệch hàm trên: %1 mm, độ lệch hàm dưới: chưa đo</translation>
    </message>
    <message>
        <source>Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm</source>
        <translation>Korkhaus độ lệch hàm trên: chưa đo, độ lệch hàm dưới: %1 mm</translation>
    </message>
    <message>
        <source>Korkhaus maxilla and mandible deviation: not measured</source>
        <translation>Korkhaus độ lệch hàm trên và hàm dưới: chưa đo</translation>
    </message>
    <message>
        <source>Popovich: not measured</source>
        <translation>Popovich: chưa đo</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich hàm trên kỳ vọng: %1 mm, bên trái đo được: %2 mm, độ lệch bên trái: %3 mm, bên phải chưa đo</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich hàm trên kỳ vọng: %1 mm, bên trái chưa đo, bên phải đo được: %2 mm, độ lệch bên phải: %3 mm</translation>
    </message>
    <message>
        <source>Popovich maxilla expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich hàm trên kỳ vọng: %1 mm, bên trái và bên phải chưa đo</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured</source>
        <translation>Popovich hàm dưới kỳ vọng: %1 mm, bên trái đo được: %2 mm, độ lệch bên trái: %3 mm, bên phải chưa đo</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm</source>
        <translation>Popovich hàm dưới kỳ vọng: %1 mm, bên trái chưa đo, bên phải đo được: %2 mm, độ lệch bên phải: %3 mm</translation>
    </message>
    <message>
        <source>Popovich mandible expected: %1 mm, left and right sides not measured</source>
        <translation>Popovich hàm dưới kỳ vọng: %1 mm, bên trái và bên phải chưa đo</translation>
    </message>
    <message>
        <source>Pont: not measured</source>
        <translation>Pont: chưa đo</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont độ lệch độ rộng phía trước hàm trên: %1 mm, độ rộng phía sau chưa đo</translation>
    </message>
    <message>
        <source>Pont maxilla anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont độ rộng phía trước hàm trên chưa đo, độ lệch độ rộng phía sau: %1 mm</translation>
    </message>
    <message>
        <source>Pont maxilla widths: not measured</source>
        <translation>Pont các độ rộng hàm trên: chưa đo</translation>
    </message>
    <message>
        <source>Pont mandible anterior width deviation: %1 mm, posterior width not measured</source>
        <translation>Pont độ lệch độ rộng phía trước hàm dưới: %1 mm, độ rộng phía sau chưa đo</translation>
    </message>
    <message>
        <source>Pont mandible anterior width not measured, posterior width deviation: %1 mm</source>
        <translation>Pont độ rộng phía trước hàm dưới chưa đo, độ lệch độ rộng phía sau: %1 mm</translation>
    </message>
    <message>
        <source>Pont mandible widths: not measured</source>
        <translation>Pont các độ rộng hàm dưới: chưa đo</translation>
    </message>
    <message>
        <source>Anterio ratio: not measured</source>
        <translation>Tỷ lệ phía trước: chưa đo</translation>
    </message>
    <message>
        <source>PARIndex: not measured</source>
        <translation>Chỉ số PAR: chưa đo</translation>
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
        <translation>tệp quá ngắn</translation>
    </message>
    <message>
        <source>file shorter than its facet count</source>
        <translation>tệp ngắn hơn số mặt của nó yêu cầu</translation>
    </message>
    <message>
        <source>text outside a solid</source>
        <translation>văn bản nằm ngoài khối &quot;solid&quot;</translation>
    </message>
    <message>
        <source>facet expected</source>
        <translation>cần &quot;facet&quot;</translation>
    </message>
    <message>
        <source>bad facet normal</source>
        <translation>pháp tuyến của mặt không hợp lệ</translation>
    </message>
    <message>
        <source>outer loop expected</source>
        <translation>cần &quot;outer loop&quot;</translation>
    </message>
    <message>
        <source>bad vertex</source>
        <translation>đỉnh không hợp lệ</translation>
    </message>
    <message>
        <source>facet end expected</source>
        <translation>cần kết thúc mặt</translation>
    </message>
    <message>
        <source>no solid</source>
        <translation>không có khối &quot;solid&quot;</translation>
    </message>
</context>
<context>
    <name>Moveable</name>
    <message>
        <source>degrees</source>
        <translation>độ</translation>
    </message>
    <message>
        <source>Rotation around long-axis: </source>
        <translation>Xoay quanh trục dài: </translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tịnh tiến</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
</context>
<context>
    <name>NamedMatricesManager</name>
    <message>
        <source>Initial position</source>
        <translation>Vị trí ban đầu</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Setup thủ công</translation>
    </message>
</context>
<context>
    <name>NotesTabWidget</name>
    <message>
        <source>Change color</source>
        <translation>Đổi màu</translation>
    </message>
    <message>
        <source>Change note</source>
        <translation>Thay đổi ghi chú</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Thêm ghi chú</translation>
    </message>
    <message>
        <source>Add note region</source>
        <translation>Thêm vùng ghi chú</translation>
    </message>
    <message>
        <source>Clear note region</source>
        <translation>Xóa vùng ghi chú</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Gỡ ghi chú</translation>
    </message>
    <message>
        <source>Add attachement</source>
        <translation>Thêm tệp đính kèm</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Gỡ tệp đính kèm</translation>
    </message>
    <message>
        <source>Print selected note</source>
        <translation>In ghi chú đã chọn</translation>
    </message>
    <message>
        <source>Print all notes</source>
        <translation>In tất cả ghi chú</translation>
    </message>
    <message>
        <source>Save selected note</source>
        <translation>Lưu ghi chú đã chọn</translation>
    </message>
    <message>
        <source>Save all notes</source>
        <translation>Lưu tất cả ghi chú</translation>
    </message>
</context>
<context>
    <name>Objects3DTabActionsGenerator</name>
    <message>
        <source>Change object name</source>
        <translation>Đổi tên đối tượng</translation>
    </message>
    <message>
        <source>Change object color</source>
        <translation>Đổi màu đối tượng</translation>
    </message>
    <message>
        <source>Remove object</source>
        <translation>Xóa đối tượng</translation>
    </message>
    <message>
        <source>Duplicate object</source>
        <translation>Nhân bản đối tượng</translation>
    </message>
    <message>
        <source>Reverse object</source>
        <translation>Đảo ngược đối tượng</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Đổi tên nhóm</translation>
    </message>
    <message>
        <source>Change group color</source>
        <translation>Đổi màu nhóm</translation>
    </message>
    <message>
        <source>Remove group (ungroup objects)</source>
        <translation>Xóa nhóm (bỏ nhóm các đối tượng)</translation>
    </message>
    <message>
        <source>Duplicate group</source>
        <translation>Nhân bản nhóm</translation>
    </message>
    <message>
        <source>Reverse group</source>
        <translation>Đảo ngược nhóm</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Xuất đối tượng</translation>
    </message>
    <message>
        <source>Upload object</source>
        <translation>Tải lên đối tượng</translation>
    </message>
    <message>
        <source>Upload object with scan bodies</source>
        <translation>Tải lên đối tượng cùng scan body</translation>
    </message>
    <message>
        <source>Add inserts to object</source>
        <translation>Thêm phần chèn vào đối tượng</translation>
    </message>
    <message>
        <source>Add abutments to object</source>
        <translation>Thêm abutment vào đối tượng</translation>
    </message>
    <message>
        <source>Cut holes by implants</source>
        <translation>Cắt lỗ theo implant</translation>
    </message>
    <message>
        <source>Cut holes by inserts</source>
        <translation>Cắt lỗ theo phần chèn</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ẩn tất cả</translation>
    </message>
    <message>
        <source>Create nerve</source>
        <translation>Tạo dây thần kinh</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
</context>
<context>
    <name>OpenResultFile</name>
    <message>
        <source>The file was written to:
%1
It could not be opened here.</source>
        <translation>Tệp đã được ghi vào:
%1
Không thể mở nó tại đây.</translation>
    </message>
    <message>
        <source>The file was written to:
%1
No program on this computer opens files of this type (%2).</source>
        <translation>Tệp đã được ghi vào:
%1
Không có chương trình nào trên máy tính này mở được tệp loại này (%2).</translation>
    </message>
    <message>
        <source>The file was written to:
%1
in the folder:
%2</source>
        <translation>Tệp đã được ghi vào:
%1
trong thư mục:
%2</translation>
    </message>
</context>
<context>
    <name>PictureInfoDialog</name>
    <message>
        <source>Left_Profile</source>
        <translation>Nghiêng_trái</translation>
    </message>
    <message>
        <source>Left_Semi_Profile</source>
        <translation>Bán_nghiêng_trái</translation>
    </message>
    <message>
        <source>Anfas</source>
        <translation>Chính_diện</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Nụ_cười</translation>
    </message>
    <message>
        <source>Right_Semi_Profile</source>
        <translation>Bán_nghiêng_phải</translation>
    </message>
    <message>
        <source>Right_Profile</source>
        <translation>Nghiêng_phải</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Đo sọ</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Phim toàn cảnh</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Occlusion</source>
        <translation>Khớp cắn</translation>
    </message>
    <message>
        <source>Right_In_Mounth</source>
        <translation>Trong_miệng_phải</translation>
    </message>
    <message>
        <source>Left_In_Mounth</source>
        <translation>Trong_miệng_trái</translation>
    </message>
</context>
<context>
    <name>PicturesItemDelegate</name>
    <message>
        <source> [no date]</source>
        <translation> [không có ngày]</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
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
        <translation>Đặt_trong_cài_đặt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường</translation>
    </message>
    <message>
        <source>version</source>
        <translation>phiên bản</translation>
    </message>
    <message>
        <source>Put off brackets</source>
        <translation>Tháo mắc cài</translation>
    </message>
    <message>
        <source>Save brackets position to XML</source>
        <translation>Lưu vị trí mắc cài vào XML</translation>
    </message>
    <message>
        <source>Load brackets position from XML</source>
        <translation>Tải vị trí mắc cài từ XML</translation>
    </message>
    <message>
        <source>0. Undefined</source>
        <translation>0. Chưa xác định</translation>
    </message>
    <message>
        <source>1. Contact</source>
        <translation>1. Liên hệ</translation>
    </message>
    <message>
        <source>2. Appointed - consultation</source>
        <translation>2. Hẹn - tư vấn</translation>
    </message>
    <message>
        <source>3. Dental treatment</source>
        <translation>3. Điều trị nha khoa</translation>
    </message>
    <message>
        <source>4. Appointment diagnosis</source>
        <translation>4. Hẹn - chẩn đoán</translation>
    </message>
    <message>
        <source>5. Rejected</source>
        <translation>5. Từ chối</translation>
    </message>
    <message>
        <source>6. Qualified</source>
        <translation>6. Đủ điều kiện</translation>
    </message>
    <message>
        <source>7. Appointment - plan</source>
        <translation>7. Hẹn - kế hoạch</translation>
    </message>
    <message>
        <source>8. Resignation</source>
        <translation>8. Bỏ cuộc</translation>
    </message>
    <message>
        <source>9. Signing a contract</source>
        <translation>9. Ký hợp đồng</translation>
    </message>
    <message>
        <source>10. First payment</source>
        <translation>10. Thanh toán đầu tiên</translation>
    </message>
    <message>
        <source>11. Int the course of treatment</source>
        <translation>11. Đang điều trị</translation>
    </message>
    <message>
        <source>12. Retention</source>
        <translation>12. Duy trì</translation>
    </message>
    <message>
        <source>13. Archival</source>
        <translation>13. Lưu trữ</translation>
    </message>
    <message>
        <source>14. Test</source>
        <translation>14. Thử nghiệm</translation>
    </message>
    <message>
        <source>Safety zone is set bellow secure value (%1 mm). We do not recommend to use it. Are you still want to continue?</source>
        <translation>Vùng an toàn được đặt dưới giá trị an toàn (%1 mm). Chúng tôi không khuyến nghị sử dụng. Bạn vẫn muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Không hiển thị lại.</translation>
    </message>
    <message>
        <source>Tooth:</source>
        <translation>Răng:</translation>
    </message>
    <message>
        <source>Finding the best occlusion...</source>
        <translation>Đang tìm khớp cắn tốt nhất...</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Đang tạo bộ mắc cài...</translation>
    </message>
    <message>
        <source>Generating XML...</source>
        <translation>Đang tạo XML...</translation>
    </message>
    <message>
        <source>Generating medical card...</source>
        <translation>Đang tạo hồ sơ y tế...</translation>
    </message>
    <message>
        <source>Exporting model...</source>
        <translation>Đang xuất mô hình...</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Đo khớp cắn</translation>
    </message>
    <message>
        <source>Right mouse click to pick right condyle point</source>
        <translation>Nhấp chuột phải để chọn điểm lồi cầu phải</translation>
    </message>
    <message>
        <source>Right mouse click to pick left condyle point</source>
        <translation>Nhấp chuột phải để chọn điểm lồi cầu trái</translation>
    </message>
    <message>
        <source>Right mouse click to pick contour point</source>
        <translation>Nhấp chuột phải để chọn điểm đường viền</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to add new point</source>
        <translation>Nhấp chuột phải vào điểm đường viền để thêm điểm mới</translation>
    </message>
    <message>
        <source>Right mouse click on contour point to remove this point</source>
        <translation>Nhấp chuột phải vào điểm đường viền để xóa điểm này</translation>
    </message>
    <message>
        <source>Right mouse click to pick global coordinate system point</source>
        <translation>Nhấp chuột phải để chọn điểm của hệ tọa độ chung</translation>
    </message>
    <message>
        <source>Right mouse click to pick plane point</source>
        <translation>Nhấp chuột phải để chọn điểm mặt phẳng</translation>
    </message>
    <message>
        <source>Right mouse click to pick point for surgery</source>
        <translation>Nhấp chuột phải để chọn điểm cho phẫu thuật</translation>
    </message>
    <message>
        <source>Right mouse click to pick drill guide points</source>
        <translation>Nhấp chuột phải để chọn các điểm của máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Right mouse click to pick guide point</source>
        <translation>Nhấp chuột phải để chọn điểm hướng dẫn</translation>
    </message>
    <message>
        <source>Right mouse click to pick macro measurement point</source>
        <translation>Nhấp chuột phải để chọn điểm đo macro</translation>
    </message>
    <message>
        <source>Right mouse click to add note region</source>
        <translation>Nhấp chuột phải để thêm vùng ghi chú</translation>
    </message>
    <message>
        <source>Right mouse click to pick measurement point</source>
        <translation>Nhấp chuột phải để chọn điểm đo</translation>
    </message>
    <message>
        <source>Right mouse click to pick object to split</source>
        <translation>Nhấp chuột phải để chọn đối tượng cần tách</translation>
    </message>
    <message>
        <source>Right mouse click to pick symetry point</source>
        <translation>Nhấp chuột phải để chọn điểm đối xứng</translation>
    </message>
    <message>
        <source>You can&apos;t pick more than one point on the same side of the &apos;y&apos; axis at the same time</source>
        <translation>Bạn không thể chọn cùng lúc nhiều hơn một điểm ở cùng một phía của trục &apos;y&apos;</translation>
    </message>
    <message>
        <source>Anterio</source>
        <translation>Tỷ lệ phía trước</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>chưa đầy đủ</translation>
    </message>
    <message>
        <source>Bolton</source>
        <translation>Bolton</translation>
    </message>
    <message>
        <source>Cracow analyse</source>
        <translation>Phân tích Kraków</translation>
    </message>
    <message>
        <source>Korkhaus</source>
        <translation>Korkhaus</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>PAR Index</source>
        <translation>Chỉ số PAR</translation>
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
        <translation>Đối xứng</translation>
    </message>
    <message>
        <source>Teeth heights</source>
        <translation>Chiều cao răng</translation>
    </message>
    <message>
        <source>Tonn</source>
        <translation>Tonn</translation>
    </message>
    <message>
        <source>Comparison study</source>
        <translation>Nghiên cứu so sánh</translation>
    </message>
    <message>
        <source>Superimposition</source>
        <translation>Chồng hình</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Xanh lam</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>San hô</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Lục lam</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Xám</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Xanh lá</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Xanh chanh</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Đỏ tươi</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Nâu sẫm</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Xanh hải quân</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Ô liu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Cam</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Phong lan</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Hồng</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Mận</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Tía</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Bạc</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Cà chua</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Ngọc lam</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Tím</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Vàng</translation>
    </message>
    <message>
        <source>Software initialization. Please wait...</source>
        <translation>Đang khởi tạo phần mềm. Vui lòng chờ...</translation>
    </message>
    <message>
        <source>Application is already running!</source>
        <translation>Ứng dụng đang chạy!</translation>
    </message>
    <message>
        <source>Last opened %1</source>
        <translation>Mở gần đây %1</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Đã chọn: %1</translation>
    </message>
    <message>
        <source>You have picked %1 point(s)</source>
        <translation>Số điểm đã chọn: %1</translation>
    </message>
    <message>
        <source>Right mouse click on the model to pick point for superimposition</source>
        <translation>Nhấp chuột phải lên mô hình để chọn điểm chồng hình</translation>
    </message>
    <message>
        <source>Right mouse click to pick cephalometry point %1 [ %2 ]</source>
        <translation>Nhấp chuột phải để chọn điểm đo sọ %1 [ %2 ]</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>Phát hiện va chạm</translation>
    </message>
    <message>
        <source>Rotation %4: %1, %5: %2, %6: %3</source>
        <translation>Xoay %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Panning %4: %1, %5: %2, %6: %3</source>
        <translation>Di chuyển %4: %1, %5: %2, %6: %3</translation>
    </message>
    <message>
        <source>Select point for cut</source>
        <translation>Chọn điểm cắt</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Nhập tên phép tính:</translation>
    </message>
    <message>
        <source>Calculation type:</source>
        <translation>Loại phép tính:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Creating motion set...</source>
        <translation>Đang tạo bộ chuyển động...</translation>
    </message>
    <message>
        <source>Calculating setup steps...</source>
        <translation>Đang tính các giai đoạn setup...</translation>
    </message>
    <message>
        <source>Analysing model...</source>
        <translation>Đang phân tích mô hình...</translation>
    </message>
    <message>
        <source>Calculating occlusion...</source>
        <translation>Đang tính khớp cắn...</translation>
    </message>
    <message>
        <source>Calculating collisions...</source>
        <translation>Đang tính va chạm...</translation>
    </message>
    <message>
        <source>Right Condyle</source>
        <translation>Lồi cầu phải</translation>
    </message>
    <message>
        <source>Left Condyle</source>
        <translation>Lồi cầu trái</translation>
    </message>
    <message>
        <source>Incisal Point</source>
        <translation>Điểm răng cửa</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Couple replacement</source>
        <translation>Thay bằng ngẫu lực</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Định hướng</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Độ cắn phủ</translation>
    </message>
    <message>
        <source>Pick first arch center on incisors</source>
        <translation>Chọn tâm cung thứ nhất trên răng cửa</translation>
    </message>
    <message>
        <source>Pick second arch center on incisors</source>
        <translation>Chọn tâm cung thứ hai trên răng cửa</translation>
    </message>
    <message>
        <source>Plane to plane</source>
        <translation>Mặt phẳng tới mặt phẳng</translation>
    </message>
    <message>
        <source>Point to plane</source>
        <translation>Điểm tới mặt phẳng</translation>
    </message>
    <message>
        <source>Reference point</source>
        <translation>Điểm tham chiếu</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Hiệu</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Virtual articulator protrusion: %1</source>
        <translation>Đưa ra trước của giá khớp ảo: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around condyles: %1</source>
        <translation>Xoay của giá khớp ảo quanh các lồi cầu: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around left condyle: %1</source>
        <translation>Xoay của giá khớp ảo quanh lồi cầu trái: %1</translation>
    </message>
    <message>
        <source>Virtual articulator rotation around right condyle: %1</source>
        <translation>Xoay của giá khớp ảo quanh lồi cầu phải: %1</translation>
    </message>
    <message>
        <source>Pick first side arch point</source>
        <translation>Chọn điểm bên thứ nhất của cung</translation>
    </message>
    <message>
        <source>Pick second side arch point</source>
        <translation>Chọn điểm bên thứ hai của cung</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Send model to server!</source>
        <translation>Gửi mô hình lên máy chủ!</translation>
    </message>
    <message>
        <source>Unaccept upper brakcets</source>
        <translation>Bỏ chấp nhận mắc cài trên</translation>
    </message>
    <message>
        <source>Accept upper brakcets</source>
        <translation>Chấp nhận mắc cài trên</translation>
    </message>
    <message>
        <source>Unaccept lower brakcets</source>
        <translation>Bỏ chấp nhận mắc cài dưới</translation>
    </message>
    <message>
        <source>Accept lower brakcets</source>
        <translation>Chấp nhận mắc cài dưới</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Tạo implant thất bại!</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Nhà cung cấp</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Đối tượng 3D</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Bộ lọc</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Giá khớp</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Định hướng</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Máng phẫu thuật</translation>
    </message>
    <message>
        <source>Drill guide</source>
        <translation>Máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Phẫu thuật</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Đo sọ</translation>
    </message>
    <message>
        <source>Missing tooth or tooth does not have all the measurements cause the algorithm will NOT work</source>
        <translation>Thiếu răng hoặc răng không có đủ số đo nên thuật toán sẽ KHÔNG hoạt động</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Trung gian</translation>
    </message>
    <message>
        <source>Temporary layout</source>
        <translation>Bố cục tạm thời</translation>
    </message>
    <message>
        <source> weeks</source>
        <translation> tuần</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Đóng ứng dụng</translation>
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
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Lưu tất cả</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Có cho &amp;tất cả</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>K&amp;hông cho tất cả</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Hủy bỏ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Loại bỏ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>Tooth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>cut short or damaged at chunk 0x%1</source>
        <translation>bị cắt cụt hoặc hỏng tại khối 0x%1</translation>
    </message>
    <message>
        <source>not a study file, nor a laboratory model file that could be read</source>
        <translation>không phải tệp nghiên cứu, cũng không phải tệp mô hình phòng thí nghiệm đọc được</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>không đọc được tệp</translation>
    </message>
    <message>
        <source>not a study file</source>
        <translation>không phải tệp nghiên cứu</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>được ghi bởi phiên bản mới hơn của chương trình</translation>
    </message>
    <message>
        <source>a bracket&apos;s slot point is not a position on a model</source>
        <translation>điểm rãnh của mắc cài không phải là một vị trí trên mô hình</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Đã tạo</translation>
    </message>
    <message>
        <source>Generated cephalometry picture</source>
        <translation>Ảnh đo sọ đã tạo</translation>
    </message>
</context>
<context>
    <name>SuperimpositionViewWidget</name>
    <message>
        <source>Show volume left section</source>
        <translation>Hiện mặt cắt trái của khối thể tích</translation>
    </message>
    <message>
        <source>Show volume front section</source>
        <translation>Hiện mặt cắt trước của khối thể tích</translation>
    </message>
    <message>
        <source>Show volume right section</source>
        <translation>Hiện mặt cắt phải của khối thể tích</translation>
    </message>
    <message>
        <source>Superimpose</source>
        <translation>Chồng hình</translation>
    </message>
    <message>
        <source>Clear points</source>
        <translation>Xóa các điểm</translation>
    </message>
    <message>
        <source>Clear last point on upper view</source>
        <translation>Xóa điểm cuối ở khung nhìn trên</translation>
    </message>
    <message>
        <source>Clear last point on lower view</source>
        <translation>Xóa điểm cuối ở khung nhìn dưới</translation>
    </message>
    <message>
        <source>Superimpose each part separately</source>
        <translation>Chồng riêng từng phần</translation>
    </message>
    <message>
        <source>Common transformation</source>
        <translation>Biến đổi chung</translation>
    </message>
</context>
<context>
    <name>ToolBarGenerator</name>
    <message>
        <source>Implant properties</source>
        <translation>Thuộc tính implant</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <source>StandardToolbar</source>
        <translation>StandardToolbar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>EditToolbar</source>
        <translation>EditToolbar</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Khung nhìn</translation>
    </message>
    <message>
        <source>ViewToolbar</source>
        <translation>ViewToolbar</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>OperationsToolbar</source>
        <translation>OperationsToolbar</translation>
    </message>
    <message>
        <source>View operations</source>
        <translation>Thao tác khung nhìn</translation>
    </message>
    <message>
        <source>ViewOperationsToolbar</source>
        <translation>ViewOperationsToolbar</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Hiển thị</translation>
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
        <translation>Phỏng vấn bác sĩ</translation>
    </message>
    <message>
        <source>Roth metal brackets</source>
        <translation>Mắc cài kim loại Roth</translation>
    </message>
    <message>
        <source>Roth self-ligating brackets</source>
        <translation>Mắc cài tự buộc Roth</translation>
    </message>
    <message>
        <source>Roth aesthetic brackets</source>
        <translation>Mắc cài thẩm mỹ Roth</translation>
    </message>
</context>
<context>
    <name>Vexa::MainWindow</name>
    <message>
        <source>version</source>
        <translation>phiên bản</translation>
    </message>
    <message>
        <source>Colors adjustments</source>
        <translation>Điều chỉnh màu</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Độ tương phản</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not available in this version</source>
        <translation>&quot;%1&quot; không có trong phiên bản này</translation>
    </message>
    <message>
        <source>Superimpose models</source>
        <translation>Chồng các mô hình</translation>
    </message>
    <message>
        <source>Cancel the current superimposition before superimposing models again.</source>
        <translation>Hãy hủy chồng hình hiện tại trước khi chồng các mô hình lại.</translation>
    </message>
    <message>
        <source>Loading error</source>
        <translation>Lỗi tải</translation>
    </message>
    <message>
        <source>Error during memory allocation</source>
        <translation>Lỗi khi cấp phát bộ nhớ</translation>
    </message>
    <message>
        <source>study.iso</source>
        <translation>study.iso</translation>
    </message>
    <message>
        <source>Pick CD container directory</source>
        <translation>Chọn thư mục chứa đĩa CD</translation>
    </message>
    <message>
        <source>ISO files (*.iso)</source>
        <translation>Tệp ISO (*.iso)</translation>
    </message>
    <message>
        <source>Saving study</source>
        <translation>Đang lưu nghiên cứu</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Lỗi lưu</translation>
    </message>
    <message>
        <source>Error during saving study file</source>
        <translation>Lỗi khi lưu tệp nghiên cứu</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Lỗi bộ nhớ</translation>
    </message>
    <message>
        <source>Creating ISO file</source>
        <translation>Đang tạo tệp ISO</translation>
    </message>
    <message>
        <source>ISO file error</source>
        <translation>Lỗi tệp ISO</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Vị trí cuối</translation>
    </message>
    <message>
        <source>Begin position</source>
        <translation>Vị trí ban đầu</translation>
    </message>
    <message>
        <source>Loading model file</source>
        <translation>Đang tải tệp mô hình</translation>
    </message>
    <message>
        <source> : </source>
        <translation> : </translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Implant diameter</source>
        <translation>Đường kính implant</translation>
    </message>
    <message>
        <source>Implant height</source>
        <translation>Chiều cao implant</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Đường kính dụng cụ</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Chiều cao tới chặn</translation>
    </message>
    <message>
        <source>Drill guide report</source>
        <translation>Báo cáo máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>This document is derived from a patient case created in the %1 software and based on information entered by a user of said software. The user of the %1 software is solely responsible for the patient case, and the correctness, completeness and adequacy of all information entered. This document does not constitute advice by the %1 and/or by its affiliates and partners in any specific or general case and does not replace the diagnosis of an appropriately qualified dental specialist. %1 and its affiliates &amp; partners therefore explicitly exclude any liability for direct, consequential, incidental, indirect, punitive or other damages, resulting from or in connection with this document, or any errors or incompleteness in the information entered into the %1 software.</source>
        <translation>Tài liệu này được tạo từ một ca bệnh nhân trong phần mềm %1 và dựa trên thông tin do người dùng phần mềm đó nhập vào. Người dùng phần mềm %1 hoàn toàn chịu trách nhiệm về ca bệnh nhân cũng như tính chính xác, đầy đủ và phù hợp của mọi thông tin đã nhập. Tài liệu này không phải là lời khuyên của %1 và/hoặc các công ty liên kết và đối tác của %1 trong bất kỳ trường hợp cụ thể hay chung nào, và không thay thế chẩn đoán của một chuyên gia nha khoa có trình độ phù hợp. Do đó, %1 cùng các công ty liên kết và đối tác từ chối rõ ràng mọi trách nhiệm đối với các thiệt hại trực tiếp, hệ quả, ngẫu nhiên, gián tiếp, mang tính trừng phạt hoặc thiệt hại khác phát sinh từ hoặc liên quan đến tài liệu này, hoặc do bất kỳ sai sót hay thiếu sót nào trong thông tin được nhập vào phần mềm %1.</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Tên khách hàng</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>Client reference</source>
        <translation>Mã tham chiếu khách hàng</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Trang</translation>
    </message>
    <message>
        <source>creators of</source>
        <translation>người tạo</translation>
    </message>
    <message>
        <source>DRILLING PROTOCOL</source>
        <translation>QUY TRÌNH KHOAN</translation>
    </message>
    <message>
        <source>General overview of case</source>
        <translation>Tổng quan về ca</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>STL (*.stl)</source>
        <translation>STL (*.stl)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Lỗi xuất</translation>
    </message>
    <message>
        <source>Error during exporting model</source>
        <translation>Lỗi khi xuất mô hình</translation>
    </message>
    <message>
        <source>Save XML as</source>
        <translation>Lưu XML thành</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Tệp XML (*.xml)</translation>
    </message>
    <message>
        <source>Error during saving XML file</source>
        <translation>Lỗi khi lưu tệp XML</translation>
    </message>
    <message>
        <source>Error during exporting objects</source>
        <translation>Lỗi khi xuất các đối tượng</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Xuất ảnh</translation>
    </message>
    <message>
        <source>Cephalometry file (*.xml)</source>
        <translation>Tệp đo sọ (*.xml)</translation>
    </message>
    <message>
        <source>Error during exporting cephalometry</source>
        <translation>Lỗi khi xuất phim đo sọ</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Xóa?</translation>
    </message>
    <message>
        <source>Do you want remove this cephalometry? This action can not be undone!</source>
        <translation>Bạn có muốn xóa phim đo sọ này? Không thể hoàn tác thao tác này!</translation>
    </message>
    <message>
        <source>Remove error</source>
        <translation>Lỗi xóa</translation>
    </message>
    <message>
        <source>Error during removing cephalometry</source>
        <translation>Lỗi khi xóa phim đo sọ</translation>
    </message>
    <message>
        <source>the folder does not let the file go (no permission)</source>
        <translation>thư mục không cho phép gỡ tệp (không có quyền)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>tệp không tồn tại</translation>
    </message>
    <message>
        <source>Export attachements</source>
        <translation>Xuất attachment</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Nhập tệp DICOM</translation>
    </message>
    <message>
        <source>Import XRay file</source>
        <translation>Nhập tệp X-quang</translation>
    </message>
    <message>
        <source>DICOM Files (*)</source>
        <translation>Tệp DICOM (*)</translation>
    </message>
    <message>
        <source>it holds no DICOM data set</source>
        <translation>không chứa bộ dữ liệu DICOM nào</translation>
    </message>
    <message>
        <source>Selected file is not valid DICOM file</source>
        <translation>Tệp đã chọn không phải là tệp DICOM hợp lệ</translation>
    </message>
    <message>
        <source>Patient: %1 %2
</source>
        <translation>Bệnh nhân: %1 %2
</translation>
    </message>
    <message>
        <source>Do you want to import all files from directory ?</source>
        <translation>Bạn có muốn nhập tất cả các tệp trong thư mục?</translation>
    </message>
    <message>
        <source>Found %1 DICOM files</source>
        <translation>Đã tìm thấy %1 tệp DICOM</translation>
    </message>
    <message>
        <source>Loading DICOMs</source>
        <translation>Đang tải DICOM</translation>
    </message>
    <message>
        <source>Error during loading DICOM file(s)</source>
        <translation>Lỗi khi tải tệp DICOM</translation>
    </message>
    <message>
        <source>Loading warning</source>
        <translation>Cảnh báo tải</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Tệp ảnh (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Can not open selected image file</source>
        <translation>Không thể mở tệp ảnh đã chọn</translation>
    </message>
    <message>
        <source>Pick cefalometry file</source>
        <translation>Chọn tệp đo sọ</translation>
    </message>
    <message>
        <source>Cefalometry files (*.xml)</source>
        <translation>Tệp đo sọ (*.xml)</translation>
    </message>
    <message>
        <source>Cephalometry</source>
        <translation>Đo sọ</translation>
    </message>
    <message>
        <source>Cephalometry with that name already exist. Do you want to continue?</source>
        <translation>Đã có phim đo sọ mang tên này. Bạn có muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Lỗi nhập</translation>
    </message>
    <message>
        <source>Error during importing cephalometry</source>
        <translation>Lỗi khi nhập phim đo sọ</translation>
    </message>
    <message>
        <source>Mail to the laboratory</source>
        <translation>Thư gửi phòng lab</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: the mail account is not set up.</source>
        <translation>Chưa gửi được thư tới phòng lab: tài khoản thư chưa được thiết lập.</translation>
    </message>
    <message>
        <source>The mail to the laboratory was not sent: %1</source>
        <translation>Chưa gửi được thư tới phòng lab: %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth widths:</source>
        <translation>Độ rộng gần xa của răng:</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
    <message>
        <source>Mesio-distal teeth heights:</source>
        <translation>Chiều cao gần xa của răng:</translation>
    </message>
    <message>
        <source>Model measurements</source>
        <translation>Số đo mô hình</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Objects 3D</source>
        <translation>Đối tượng 3D</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectơ</translation>
    </message>
    <message>
        <source>Auto setup</source>
        <translation>Setup tự động</translation>
    </message>
    <message>
        <source>Articulator</source>
        <translation>Giá khớp</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Phân tích</translation>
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
        <translation>Phân đoạn răng</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Khay trong suốt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Arches</source>
        <translation>Cung răng</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <source>Clinical card</source>
        <translation>Phiếu lâm sàng</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Phỏng vấn</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Phẫu thuật</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Máng phẫu thuật</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>Print model 1:1</source>
        <translation>In mô hình 1:1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>M&amp;ovement</source>
        <translation>&amp;Di chuyển</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Khung nhìn hiện tại</translation>
    </message>
    <message>
        <source>&amp;Planes</source>
        <translation>&amp;Mặt phẳng</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Mặt cắt</translation>
    </message>
    <message>
        <source>Mea&amp;surements</source>
        <translation>Số đ&amp;o</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Công cụ</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Giao diện</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Cử&amp;a sổ</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <source>&amp;Manage models</source>
        <translation>&amp;Quản lý mô hình</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Khung nhìn</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Object 3D</source>
        <translation>Đối tượng 3D</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Đo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Cefalometry</source>
        <translation>Đo sọ</translation>
    </message>
    <message>
        <source>RUS</source>
        <translation>RUS</translation>
    </message>
    <message>
        <source>Implants</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Các thẻ</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Mở tệp mô hình</translation>
    </message>
    <message>
        <source>Model files (*.stl; *.ply)</source>
        <translation>Tệp mô hình (*.stl; *.ply)</translation>
    </message>
    <message>
        <source>Object replace</source>
        <translation>Thay thế đối tượng</translation>
    </message>
    <message>
        <source>Select object</source>
        <translation>Chọn đối tượng</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Nhập thất bại</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Tệp mô hình (*.stl)</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Không tìm thấy đối tượng nào</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Nhập attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Chọn răng gốc</translation>
    </message>
    <message>
        <source>Merging upper teeth</source>
        <translation>Đang gộp các răng trên</translation>
    </message>
    <message>
        <source>Merging lower teeth</source>
        <translation>Đang gộp các răng dưới</translation>
    </message>
    <message>
        <source>Model files (*.qvr)</source>
        <translation>Tệp mô hình (*.qvr)</translation>
    </message>
    <message>
        <source>Error during loading model file</source>
        <translation>Lỗi khi tải tệp mô hình</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Lỗi!</translation>
    </message>
    <message>
        <source>You can not add more models to this case</source>
        <translation>Bạn không thể thêm mô hình vào ca này nữa</translation>
    </message>
    <message>
        <source>Load model file</source>
        <translation>Tải tệp mô hình</translation>
    </message>
    <message>
        <source>Model files (*.vexa;*.qvr)</source>
        <translation>Tệp mô hình (*.vexa;*.qvr)</translation>
    </message>
    <message>
        <source>Loading study file</source>
        <translation>Đang tải tệp nghiên cứu</translation>
    </message>
    <message>
        <source>Error during loading study file</source>
        <translation>Lỗi khi tải tệp nghiên cứu</translation>
    </message>
    <message>
        <source>Open articulator file</source>
        <translation>Mở tệp giá khớp</translation>
    </message>
    <message>
        <source>Articulator files (*.txt)</source>
        <translation>Tệp giá khớp (*.txt)</translation>
    </message>
    <message>
        <source>Loading articulator file</source>
        <translation>Đang tải tệp giá khớp</translation>
    </message>
    <message>
        <source>Error during loading articulator file</source>
        <translation>Lỗi khi tải tệp giá khớp</translation>
    </message>
    <message>
        <source>Import STL file</source>
        <translation>Nhập tệp STL</translation>
    </message>
    <message>
        <source>Import maxilla STL file</source>
        <translation>Nhập tệp STL hàm trên</translation>
    </message>
    <message>
        <source>Import mandible STL file</source>
        <translation>Nhập tệp STL hàm dưới</translation>
    </message>
    <message>
        <source>Error during importing STL file</source>
        <translation>Lỗi khi nhập tệp STL</translation>
    </message>
    <message>
        <source>The model has an upper jaw already. Replace it?</source>
        <translation>Mô hình đã có hàm trên. Thay thế?</translation>
    </message>
    <message>
        <source>The model has a lower jaw already. Replace it?</source>
        <translation>Mô hình đã có hàm dưới. Thay thế?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>no model is open to take it</source>
        <translation>không có mô hình nào đang mở để nhận</translation>
    </message>
    <message>
        <source>Importing STL file</source>
        <translation>Đang nhập tệp STL</translation>
    </message>
    <message>
        <source>the file holds no object with faces</source>
        <translation>tệp không chứa đối tượng nào có mặt</translation>
    </message>
    <message>
        <source>Accepting model</source>
        <translation>Chấp nhận mô hình</translation>
    </message>
    <message>
        <source>Accepting this model will result in placing order for alingers.
For mode information contact Halvec&apos;s office.
Are you sure you want to place order?</source>
        <translation>Chấp nhận mô hình này sẽ dẫn tới việc đặt hàng khay trong suốt.
Để biết thêm thông tin, hãy liên hệ văn phòng Halvec.
Bạn có chắc muốn đặt hàng?</translation>
    </message>
    <message>
        <source>The model has no laboratory number.</source>
        <translation>Mô hình không có số phòng lab.</translation>
    </message>
    <message>
        <source>Saving model file</source>
        <translation>Đang lưu tệp mô hình</translation>
    </message>
    <message>
        <source>Error during saving model file(s)</source>
        <translation>Lỗi khi lưu các tệp mô hình</translation>
    </message>
    <message>
        <source>Uploading study file</source>
        <translation>Đang tải lên tệp nghiên cứu</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
    <message>
        <source>Order placed successfully.</source>
        <translation>Đặt hàng thành công.</translation>
    </message>
    <message>
        <source>Model 1:1</source>
        <translation>Mô hình 1:1</translation>
    </message>
    <message>
        <source>Model occlusion</source>
        <translation>Khớp cắn mô hình</translation>
    </message>
    <message>
        <source>view</source>
        <translation>khung nhìn</translation>
    </message>
    <message>
        <source>Instructions for use</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Không tìm thấy tệp: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <source>PATIENT</source>
        <translation>BỆNH NHÂN</translation>
    </message>
    <message>
        <source>CASE</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save PDF as</source>
        <translation>Lưu PDF thành</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written.</source>
        <translation>Không thể ghi tệp PDF %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be made; the PDF is written without its pictures.</source>
        <translation>Không thể tạo thư mục ảnh %1; PDF sẽ được ghi không kèm ảnh.</translation>
    </message>
    <message>
        <source>Model files (*.vexa *.qvs *.qvr)</source>
        <translation>Tệp mô hình (*.vexa *.qvs *.qvr)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>không đọc được tệp</translation>
    </message>
    <message>
        <source>Load study file</source>
        <translation>Tải tệp nghiên cứu</translation>
    </message>
    <message>
        <source>Study files (*.qvs)</source>
        <translation>Tệp nghiên cứu (*.qvs)</translation>
    </message>
    <message>
        <source>Calculating stripping</source>
        <translation>Đang tính mài kẽ</translation>
    </message>
    <message>
        <source>Cutting objects...</source>
        <translation>Đang cắt các đối tượng...</translation>
    </message>
    <message>
        <source>Modified model file</source>
        <translation>Tệp mô hình đã thay đổi</translation>
    </message>
    <message>
        <source>Do you want to save model file ?</source>
        <translation>Bạn có muốn lưu tệp mô hình?</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Mô hình mới</translation>
    </message>
    <message>
        <source>Study saving</source>
        <translation>Lưu nghiên cứu</translation>
    </message>
    <message>
        <source>This file will be saved on your local machine. It will not change on Halvec&apos;s server.</source>
        <translation>Tệp này sẽ được lưu trên máy tính của bạn. Nó sẽ không thay đổi trên máy chủ của Halvec.</translation>
    </message>
    <message>
        <source>Save model file as</source>
        <translation>Lưu tệp mô hình thành</translation>
    </message>
    <message>
        <source>Model file (*.vexa)</source>
        <translation>Tệp mô hình (*.vexa)</translation>
    </message>
    <message>
        <source>Error during saving model file</source>
        <translation>Lỗi khi lưu tệp mô hình</translation>
    </message>
    <message>
        <source>Surgical guide report</source>
        <translation>Báo cáo máng hướng dẫn phẫu thuật</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Tên bệnh nhân: </translation>
    </message>
    <message>
        <source>Journal number: </source>
        <translation>Số hồ sơ: </translation>
    </message>
    <message>
        <source>%1: automatic segmentation is not possible.
Try manually define teeth contours.</source>
        <translation>%1: không thể phân đoạn tự động.
Hãy thử xác định đường viền răng thủ công.</translation>
    </message>
    <message>
        <source>%1: teeth segmentation is finished!</source>
        <translation>%1: đã phân đoạn răng xong!</translation>
    </message>
    <message>
        <source>Preparing semi-pro models...</source>
        <translation>Đang chuẩn bị mô hình semi-pro...</translation>
    </message>
    <message>
        <source>Teeth segmentation batch</source>
        <translation>Phân đoạn răng hàng loạt</translation>
    </message>
    <message>
        <source>No result was made of these model files:
%1</source>
        <translation>Không có kết quả nào từ các tệp mô hình này:
%1</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Model upload was successful.</source>
        <translation>Đã tải lên mô hình thành công.</translation>
    </message>
    <message>
        <source>Uploding study file</source>
        <translation>Đang tải lên tệp nghiên cứu</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID khách hàng</translation>
    </message>
    <message>
        <source>Enter CLIENT ID to which you want to upload this model: </source>
        <translation>Nhập ID KHÁCH HÀNG mà bạn muốn tải mô hình này lên: </translation>
    </message>
    <message>
        <source>Upload this model to the account of client %1?</source>
        <translation>Tải mô hình này lên tài khoản của khách hàng %1?</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Bộ lọc</translation>
    </message>
    <message>
        <source>The help pages are not installed. They are expected at:
%1</source>
        <translation>Chưa cài đặt các trang trợ giúp. Chúng cần có tại:
%1</translation>
    </message>
    <message>
        <source>(positive values towards anterior)</source>
        <translation>(giá trị dương hướng ra trước)</translation>
    </message>
    <message>
        <source>(positive values towards coronal)</source>
        <translation>(giá trị dương hướng về phía thân răng)</translation>
    </message>
    <message>
        <source>(positive values towards left)</source>
        <translation>(giá trị dương hướng sang trái)</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Thành phố:</translation>
    </message>
    <message>
        <source>Clinic ID:</source>
        <translation>ID phòng khám:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Quốc gia:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Người thao tác:</translation>
    </message>
    <message>
        <source>SSN:</source>
        <translation>Số an sinh xã hội:</translation>
    </message>
    <message>
        <source>Sagittal (z) changes relative to the Frontal Plane</source>
        <translation>Thay đổi theo chiều trước sau (z) so với mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <source>Sagittal (z) distances relative to the Frontal Plane</source>
        <translation>Khoảng cách theo chiều trước sau (z) so với mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <source>Scan date:</source>
        <translation>Ngày quét:</translation>
    </message>
    <message>
        <source>Transverse (x) changes relative to the Mid-Sagittal Plane</source>
        <translation>Thay đổi theo chiều ngang (x) so với mặt phẳng đứng dọc giữa</translation>
    </message>
    <message>
        <source>Transverse (x) distances relative to the Mid-Sagittal Plane</source>
        <translation>Khoảng cách theo chiều ngang (x) so với mặt phẳng đứng dọc giữa</translation>
    </message>
    <message>
        <source>Vertical (y) changes relative to the Frankfort Horizontal Plane</source>
        <translation>Thay đổi theo chiều đứng (y) so với mặt phẳng Frankfort</translation>
    </message>
    <message>
        <source>Vertical (y) distances relative to the Frankfort Horizontal Plane</source>
        <translation>Khoảng cách theo chiều đứng (y) so với mặt phẳng Frankfort</translation>
    </message>
    <message>
        <source>The series was loaded with these remarks:</source>
        <translation>Chuỗi ảnh đã được tải với các lưu ý sau:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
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
        <translation>Đã đặt</translation>
    </message>
    <message>
        <source>Realized</source>
        <translation>Đã thực hiện</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Đã lưu trữ</translation>
    </message>
    <message>
        <source>User Account</source>
        <translation>Tài khoản người dùng</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Tên đăng nhập</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ghi nhớ</translation>
    </message>
    <message>
        <source>Server available</source>
        <translation>Máy chủ khả dụng</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Server is unavailable</source>
        <translation>Máy chủ không khả dụng</translation>
    </message>
    <message>
        <source>Log in failed!</source>
        <translation>Đăng nhập thất bại!</translation>
    </message>
    <message>
        <source>Log in successful!</source>
        <translation>Đăng nhập thành công!</translation>
    </message>
    <message>
        <source>You are now logged in.</source>
        <translation>Bạn đã đăng nhập.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>3D Models</source>
        <translation>Mô hình 3D</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Order ID</source>
        <translation>ID đơn hàng</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Tên bệnh nhân</translation>
    </message>
    <message>
        <source>Patient&apos;s number</source>
        <translation>Số bệnh nhân</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Tạo lúc</translation>
    </message>
    <message>
        <source>The list of orders could not be loaded: %1</source>
        <translation>Không tải được danh sách đơn hàng: %1</translation>
    </message>
    <message>
        <source>Selection error</source>
        <translation>Lỗi chọn</translation>
    </message>
    <message>
        <source>Please select model to download</source>
        <translation>Vui lòng chọn mô hình cần tải xuống</translation>
    </message>
    <message>
        <source>Save model as</source>
        <translation>Lưu mô hình thành</translation>
    </message>
    <message>
        <source>Vexa Files</source>
        <translation>Tệp Vexa</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Đang tải xuống mô hình</translation>
    </message>
    <message>
        <source>Downlaod error</source>
        <translation>Lỗi tải xuống</translation>
    </message>
    <message>
        <source>Model was not downloaded properly.</source>
        <translation>Mô hình chưa được tải xuống đúng cách.</translation>
    </message>
    <message>
        <source>Waiting for examination</source>
        <translation>Đang chờ kiểm tra</translation>
    </message>
    <message>
        <source>Under examination</source>
        <translation>Đang kiểm tra</translation>
    </message>
    <message>
        <source>Awaiting your verification</source>
        <translation>Đang chờ bạn xác minh</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Khay trong suốt</translation>
    </message>
    <message>
        <source>Model status</source>
        <translation>Trạng thái mô hình</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Sửa đổi lần cuối</translation>
    </message>
    <message>
        <source>Ready only model</source>
        <translation>Mô hình chỉ đọc</translation>
    </message>
    <message>
        <source>This model will be downloaded in read only mode.</source>
        <translation>Mô hình này sẽ được tải xuống ở chế độ chỉ đọc.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1: %2</source>
        <translation>Không thể tạo tệp tạm trong %1: %2</translation>
    </message>
    <message>
        <source>Please select model to accept</source>
        <translation>Vui lòng chọn mô hình cần chấp nhận</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>You can not accept alrady accepted orders. You need to upload this model again to start new order process or contact Halvec in order to regulate this order</source>
        <translation>Bạn không thể chấp nhận đơn hàng đã được chấp nhận. Hãy tải lại mô hình này để bắt đầu đơn hàng mới hoặc liên hệ Halvec để điều chỉnh đơn hàng này</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Đơn hàng</translation>
    </message>
    <message>
        <source>Accepting this model will result in starting order for aligners in Halvec. 
Are you sure you want to accept?</source>
        <translation>Chấp nhận mô hình này sẽ bắt đầu đơn hàng khay trong suốt tại Halvec. 
Bạn có chắc muốn chấp nhận?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AdjustmentPictureWidget</name>
    <message>
        <source>Contrast</source>
        <translation>Độ tương phản</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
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
        <translation>RĂNG</translation>
    </message>
    <message>
        <source>MAX DEVIATION</source>
        <translation>ĐỘ LỆCH TỐI ĐA</translation>
    </message>
    <message>
        <source>ROTATION</source>
        <translation>XOAY</translation>
    </message>
    <message>
        <source>INTR / EXTR</source>
        <translation>LÚN / TRỒI</translation>
    </message>
    <message>
        <source>No geometry sent to thread</source>
        <translation>Chưa gửi hình học nào cho luồng</translation>
    </message>
    <message>
        <source>No aligner stages</source>
        <translation>Không có giai đoạn khay nào</translation>
    </message>
    <message>
        <source>The aligner report cannot be written to %1.</source>
        <translation>Không thể ghi báo cáo khay trong suốt vào %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersTabWidget</name>
    <message>
        <source>Upper jaw</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Cả hai</translation>
    </message>
    <message>
        <source>Accepting aligners</source>
        <translation>Chấp nhận khay trong suốt</translation>
    </message>
    <message>
        <source>Print treamtment progress</source>
        <translation>In tiến trình điều trị</translation>
    </message>
    <message>
        <source>Stripping</source>
        <translation>Mài kẽ</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Vị trí cuối</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Vị trí ban đầu</translation>
    </message>
    <message>
        <source>Calculate stripping</source>
        <translation>Tính mài kẽ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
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
        <translation>Bố cục mới</translation>
    </message>
    <message>
        <source>Remove empty</source>
        <translation>Xóa mục trống</translation>
    </message>
    <message>
        <source>Print PDF</source>
        <translation>In PDF</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Giai đoạn</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>_diagram.pdf</source>
        <translation>_diagram.pdf</translation>
    </message>
    <message>
        <source>Save PDF file as</source>
        <translation>Lưu tệp PDF thành</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Name and date</source>
        <translation>Tên và ngày</translation>
    </message>
    <message>
        <source>Case name:</source>
        <translation>Tên ca:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Calculating aligners distances</source>
        <translation>Đang tính khoảng cách khay trong suốt</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AlignersToothDistancesObject</name>
    <message>
        <source>No geometry loaded</source>
        <translation>Chưa tải hình học nào</translation>
    </message>
    <message>
        <source>No aligners</source>
        <translation>Không có khay</translation>
    </message>
    <message>
        <source>No teeth</source>
        <translation>Không có răng</translation>
    </message>
    <message>
        <source>Calculating step</source>
        <translation>Đang tính giai đoạn</translation>
    </message>
    <message>
        <source>Calculating </source>
        <translation>Đang tính </translation>
    </message>
    <message>
        <source> upper step </source>
        <translation> giai đoạn trên </translation>
    </message>
    <message>
        <source> lower step </source>
        <translation> giai đoạn dưới </translation>
    </message>
    <message>
        <source>Depth measurement failed</source>
        <translation>Đo độ sâu thất bại</translation>
    </message>
    <message>
        <source>No setup</source>
        <translation>Không có setup</translation>
    </message>
    <message>
        <source>Calculating stripping for </source>
        <translation>Đang tính mài kẽ cho </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalisysTabWidget</name>
    <message>
        <source>Create juxtaposition</source>
        <translation>Tạo bảng đối chiếu</translation>
    </message>
    <message>
        <source>To start analysing please select tooth on a analysis tab.</source>
        <translation>Để bắt đầu phân tích, hãy chọn răng trên thẻ phân tích.</translation>
    </message>
    <message>
        <source> [mm]</source>
        <translation> [mm]</translation>
    </message>
    <message>
        <source>P-C</source>
        <translation>H-N</translation>
    </message>
    <message>
        <source>I</source>
        <translation>C</translation>
    </message>
    <message>
        <source>C-P</source>
        <translation>N-H</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Anterio ratio [%]</source>
        <translation>Tỷ lệ phía trước [%]</translation>
    </message>
    <message>
        <source>Maxilla space</source>
        <translation>Khoảng hàm trên</translation>
    </message>
    <message>
        <source>Teeth width</source>
        <translation>Độ rộng răng</translation>
    </message>
    <message>
        <source>Maxilla leeway</source>
        <translation>Khoảng leeway hàm trên</translation>
    </message>
    <message>
        <source>Mandible space</source>
        <translation>Khoảng hàm dưới</translation>
    </message>
    <message>
        <source>Mandible leeway</source>
        <translation>Khoảng leeway hàm dưới</translation>
    </message>
    <message>
        <source>Build up (+) / Stripping (-)</source>
        <translation>Đắp thêm (+) / mài kẽ (-)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Đo được</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Kỳ vọng</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Độ lệch</translation>
    </message>
    <message>
        <source>Upper incisors sum</source>
        <translation>Tổng răng cửa trên</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Anterior width</source>
        <translation>Độ rộng phía trước</translation>
    </message>
    <message>
        <source>Posterior width</source>
        <translation>Độ rộng phía sau</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Bên phải</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Bên trái</translation>
    </message>
    <message>
        <source>Lower incisors sum</source>
        <translation>Tổng răng cửa dưới</translation>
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
        <translation>Chỉ số một phần</translation>
    </message>
    <message>
        <source>Exp. index</source>
        <translation>Chỉ số kỳ vọng</translation>
    </message>
    <message>
        <source>Exp. mandible</source>
        <translation>Hàm dưới kỳ vọng</translation>
    </message>
    <message>
        <source>Exp. maxilla</source>
        <translation>Hàm trên kỳ vọng</translation>
    </message>
    <message>
        <source>Entire index</source>
        <translation>Chỉ số toàn bộ</translation>
    </message>
    <message>
        <source>Partial analysis:</source>
        <translation>Phân tích một phần:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Tổng &lt;b&gt;hàm trên quá nhỏ&lt;/b&gt; so với độ rộng răng hàm dưới một khoảng</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the width of the teeth on the lower jaw of</source>
        <translation>Tổng &lt;b&gt;hàm trên quá lớn&lt;/b&gt; so với độ rộng răng hàm dưới một khoảng</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Tổng &lt;b&gt;hàm dưới quá nhỏ&lt;/b&gt; so với độ rộng răng hàm trên một khoảng</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the width of the teeth on the upper jaw of</source>
        <translation>Tổng &lt;b&gt;hàm dưới quá lớn&lt;/b&gt; so với độ rộng răng hàm trên một khoảng</translation>
    </message>
    <message>
        <source>Entire analysis:</source>
        <translation>Phân tích toàn bộ:</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too small&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Tổng &lt;b&gt;hàm trên quá nhỏ&lt;/b&gt; so với tổng độ rộng răng hàm dưới một khoảng</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;upper jaw is too big&lt;/b&gt; relative to the total width of the teeth on the lower jaw of</source>
        <translation>Tổng &lt;b&gt;hàm trên quá lớn&lt;/b&gt; so với tổng độ rộng răng hàm dưới một khoảng</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too small&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Tổng &lt;b&gt;hàm dưới quá nhỏ&lt;/b&gt; so với tổng độ rộng răng hàm trên một khoảng</translation>
    </message>
    <message>
        <source>The sum of the &lt;b&gt;lower jaw is too big&lt;/b&gt; relative to the total width of the teeth on the upper jaw of</source>
        <translation>Tổng &lt;b&gt;hàm dưới quá lớn&lt;/b&gt; so với tổng độ rộng răng hàm trên một khoảng</translation>
    </message>
    <message>
        <source>Segment S1 (15-16)</source>
        <translation>Đoạn S1 (15-16)</translation>
    </message>
    <message>
        <source>Segment S2 (13-14)</source>
        <translation>Đoạn S2 (13-14)</translation>
    </message>
    <message>
        <source>Segment S3 (11-12)</source>
        <translation>Đoạn S3 (11-12)</translation>
    </message>
    <message>
        <source>Segment S4 (21-22)</source>
        <translation>Đoạn S4 (21-22)</translation>
    </message>
    <message>
        <source>Segment S5 (23-24)</source>
        <translation>Đoạn S5 (23-24)</translation>
    </message>
    <message>
        <source>Segment S6 (25-26)</source>
        <translation>Đoạn S6 (25-26)</translation>
    </message>
    <message>
        <source>Segment S6 (35-36)</source>
        <translation>Đoạn S6 (35-36)</translation>
    </message>
    <message>
        <source>Segment S5 (33-34)</source>
        <translation>Đoạn S5 (33-34)</translation>
    </message>
    <message>
        <source>Segment S4 (31-32)</source>
        <translation>Đoạn S4 (31-32)</translation>
    </message>
    <message>
        <source>Segment S3 (41-42)</source>
        <translation>Đoạn S3 (41-42)</translation>
    </message>
    <message>
        <source>Segment S2 (43-44)</source>
        <translation>Đoạn S2 (43-44)</translation>
    </message>
    <message>
        <source>Segment S1 (45-46)</source>
        <translation>Đoạn S1 (45-46)</translation>
    </message>
    <message>
        <source>Segment 13-14-15</source>
        <translation>Đoạn 13-14-15</translation>
    </message>
    <message>
        <source>Segment 23-24-25</source>
        <translation>Đoạn 23-24-25</translation>
    </message>
    <message>
        <source>Segment 33-34-35</source>
        <translation>Đoạn 33-34-35</translation>
    </message>
    <message>
        <source>Segment 43-44-45</source>
        <translation>Đoạn 43-44-45</translation>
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
        <translation>Lu (hàm dưới)</translation>
    </message>
    <message>
        <source>Lu (maxilla)</source>
        <translation>Lu (hàm trên)</translation>
    </message>
    <message>
        <source>TPW</source>
        <translation>TPW</translation>
    </message>
    <message>
        <source>16-26 Central Fissure</source>
        <translation>16-26 rãnh giữa</translation>
    </message>
    <message>
        <source>16 - 26 Mesio Palatal Cusp</source>
        <translation>16 - 26 núm gần trong</translation>
    </message>
    <message>
        <source>Angle One Six - Two Three</source>
        <translation>Góc 16 - 23</translation>
    </message>
    <message>
        <source>Angle Two Six - One Three</source>
        <translation>Góc 26 - 13</translation>
    </message>
    <message>
        <source>36-46 DB Cusp</source>
        <translation>36-46 núm xa ngoài</translation>
    </message>
    <message>
        <source>36 - 46 Buccal Crista</source>
        <translation>36 - 46 gờ phía má</translation>
    </message>
    <message>
        <source>Segment 15-16</source>
        <translation>Đoạn 15-16</translation>
    </message>
    <message>
        <source>Segment 14-15</source>
        <translation>Đoạn 14-15</translation>
    </message>
    <message>
        <source>Segment 13-14</source>
        <translation>Đoạn 13-14</translation>
    </message>
    <message>
        <source>Segment 12-13</source>
        <translation>Đoạn 12-13</translation>
    </message>
    <message>
        <source>Segment 11-12</source>
        <translation>Đoạn 11-12</translation>
    </message>
    <message>
        <source>Segment 21-11</source>
        <translation>Đoạn 21-11</translation>
    </message>
    <message>
        <source>Segment 21-22</source>
        <translation>Đoạn 21-22</translation>
    </message>
    <message>
        <source>Segment 22-23</source>
        <translation>Đoạn 22-23</translation>
    </message>
    <message>
        <source>Segment 23-24</source>
        <translation>Đoạn 23-24</translation>
    </message>
    <message>
        <source>Segment 24-25</source>
        <translation>Đoạn 24-25</translation>
    </message>
    <message>
        <source>Segment 25-26</source>
        <translation>Đoạn 25-26</translation>
    </message>
    <message>
        <source>Segment 35-36</source>
        <translation>Đoạn 35-36</translation>
    </message>
    <message>
        <source>Segment 34-35</source>
        <translation>Đoạn 34-35</translation>
    </message>
    <message>
        <source>Segment 33-34</source>
        <translation>Đoạn 33-34</translation>
    </message>
    <message>
        <source>Segment 32-33</source>
        <translation>Đoạn 32-33</translation>
    </message>
    <message>
        <source>Segment 31-32</source>
        <translation>Đoạn 31-32</translation>
    </message>
    <message>
        <source>Segment 41-31</source>
        <translation>Đoạn 41-31</translation>
    </message>
    <message>
        <source>Segment 41-42</source>
        <translation>Đoạn 41-42</translation>
    </message>
    <message>
        <source>Segment 42-43</source>
        <translation>Đoạn 42-43</translation>
    </message>
    <message>
        <source>Segment 43-44</source>
        <translation>Đoạn 43-44</translation>
    </message>
    <message>
        <source>Segment 44-45</source>
        <translation>Đoạn 44-45</translation>
    </message>
    <message>
        <source>Segment 45-46</source>
        <translation>Đoạn 45-46</translation>
    </message>
    <message>
        <source>current measurement</source>
        <translation>số đo hiện tại</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>không thể ghi tệp</translation>
    </message>
    <message>
        <source>Save analyse PDF as</source>
        <translation>Lưu PDF phân tích thành</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>the file cannot be replaced</source>
        <translation>không thể thay thế tệp</translation>
    </message>
    <message>
        <source>Saving error</source>
        <translation>Lỗi lưu</translation>
    </message>
    <message>
        <source>The report %1 was not written: %2.</source>
        <translation>Báo cáo %1 chưa được ghi: %2.</translation>
    </message>
    <message>
        <source>Maxilla discrepancy</source>
        <translation>Chênh lệch hàm trên</translation>
    </message>
    <message>
        <source>Mandible discrepancy</source>
        <translation>Chênh lệch hàm dưới</translation>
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
        <translation>Tổng</translation>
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
        <translation>Chênh lệch cung răng</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[độ]</translation>
    </message>
    <message>
        <source>Transpalatinal width</source>
        <translation>Độ rộng ngang khẩu cái</translation>
    </message>
    <message>
        <source>Transverse Discrepancy</source>
        <translation>Chênh lệch chiều ngang</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Hiệu</translation>
    </message>
    <message>
        <source>One Six rotation against Two Three</source>
        <translation>Xoay của 16 so với 23</translation>
    </message>
    <message>
        <source>Two Six rotation against One Three</source>
        <translation>Xoay của 26 so với 13</translation>
    </message>
    <message>
        <source>Segment (15-16)</source>
        <translation>Đoạn (15-16)</translation>
    </message>
    <message>
        <source>Segment (14-15)</source>
        <translation>Đoạn (14-15)</translation>
    </message>
    <message>
        <source>Segment (13-14)</source>
        <translation>Đoạn (13-14)</translation>
    </message>
    <message>
        <source>Segment (12-13)</source>
        <translation>Đoạn (12-13)</translation>
    </message>
    <message>
        <source>Segment (11-12)</source>
        <translation>Đoạn (11-12)</translation>
    </message>
    <message>
        <source>Segment (21-11)</source>
        <translation>Đoạn (21-11)</translation>
    </message>
    <message>
        <source>Segment (21-22)</source>
        <translation>Đoạn (21-22)</translation>
    </message>
    <message>
        <source>Segment (22-23)</source>
        <translation>Đoạn (22-23)</translation>
    </message>
    <message>
        <source>Segment (23-24)</source>
        <translation>Đoạn (23-24)</translation>
    </message>
    <message>
        <source>Segment (24-25)</source>
        <translation>Đoạn (24-25)</translation>
    </message>
    <message>
        <source>Segment (25-26)</source>
        <translation>Đoạn (25-26)</translation>
    </message>
    <message>
        <source>Segment (43-44)</source>
        <translation>Đoạn (43-44)</translation>
    </message>
    <message>
        <source>Segment (44-45)</source>
        <translation>Đoạn (44-45)</translation>
    </message>
    <message>
        <source>Segment (45-46)</source>
        <translation>Đoạn (45-46)</translation>
    </message>
    <message>
        <source>Segment (32-33)</source>
        <translation>Đoạn (32-33)</translation>
    </message>
    <message>
        <source>Segment (31-32)</source>
        <translation>Đoạn (31-32)</translation>
    </message>
    <message>
        <source>Segment (41-31)</source>
        <translation>Đoạn (41-31)</translation>
    </message>
    <message>
        <source>Segment (41-42)</source>
        <translation>Đoạn (41-42)</translation>
    </message>
    <message>
        <source>Segment (42-43)</source>
        <translation>Đoạn (42-43)</translation>
    </message>
    <message>
        <source>Segment (35-36)</source>
        <translation>Đoạn (35-36)</translation>
    </message>
    <message>
        <source>Segment (34-35)</source>
        <translation>Đoạn (34-35)</translation>
    </message>
    <message>
        <source>Segment (33-34)</source>
        <translation>Đoạn (33-34)</translation>
    </message>
    <message>
        <source>Upper right segment</source>
        <translation>Đoạn trên phải</translation>
    </message>
    <message>
        <source>Upper anterior segment</source>
        <translation>Đoạn trên trước</translation>
    </message>
    <message>
        <source>Upper left segment</source>
        <translation>Đoạn trên trái</translation>
    </message>
    <message>
        <source>Lower right segment</source>
        <translation>Đoạn dưới phải</translation>
    </message>
    <message>
        <source>Lower anterior segment</source>
        <translation>Đoạn dưới trước</translation>
    </message>
    <message>
        <source>Lower left segment</source>
        <translation>Đoạn dưới trái</translation>
    </message>
    <message>
        <source>Right buccal occlusion</source>
        <translation>Khớp cắn phía má bên phải</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Độ cắn chìa</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Độ cắn phủ</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Đường giữa</translation>
    </message>
    <message>
        <source>Left buccal occlusion</source>
        <translation>Khớp cắn phía má bên trái</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>góc</translation>
    </message>
    <message>
        <source> [°]</source>
        <translation> [°]</translation>
    </message>
    <message>
        <source>New axis</source>
        <translation>Trục mới</translation>
    </message>
    <message>
        <source>Axis from grid</source>
        <translation>Trục từ lưới</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Tự do</translation>
    </message>
    <message>
        <source>From analysis</source>
        <translation>Từ phân tích</translation>
    </message>
    <message>
        <source>Measured index [%]</source>
        <translation>Chỉ số đo được [%]</translation>
    </message>
    <message>
        <source>Expected index [%]</source>
        <translation>Chỉ số kỳ vọng [%]</translation>
    </message>
    <message>
        <source>Excess (+)</source>
        <translation>Thừa (+)</translation>
    </message>
    <message>
        <source>Lack (-)</source>
        <translation>Thiếu (-)</translation>
    </message>
    <message>
        <source>BOLTON</source>
        <translation>BOLTON</translation>
    </message>
    <message>
        <source>Partial exp. index</source>
        <translation>Chỉ số từng phần mong đợi</translation>
    </message>
    <message>
        <source>Partial deviation</source>
        <translation>Sai lệch từng phần</translation>
    </message>
    <message>
        <source>Maxilla index</source>
        <translation>Chỉ số hàm trên</translation>
    </message>
    <message>
        <source>Maxilla exp. index</source>
        <translation>Chỉ số hàm trên mong đợi</translation>
    </message>
    <message>
        <source>Maxilla deviation</source>
        <translation>Sai lệch hàm trên</translation>
    </message>
    <message>
        <source>Mandible index</source>
        <translation>Chỉ số hàm dưới</translation>
    </message>
    <message>
        <source>Mandible exp. index</source>
        <translation>Chỉ số hàm dưới mong đợi</translation>
    </message>
    <message>
        <source>Mandible deviation</source>
        <translation>Sai lệch hàm dưới</translation>
    </message>
    <message>
        <source>Entire exp. index</source>
        <translation>Chỉ số toàn bộ mong đợi</translation>
    </message>
    <message>
        <source>Entire deviation</source>
        <translation>Sai lệch toàn bộ</translation>
    </message>
    <message>
        <source>TONN</source>
        <translation>TONN</translation>
    </message>
    <message>
        <source>Measured index</source>
        <translation>Chỉ số đo được</translation>
    </message>
    <message>
        <source>Expected index</source>
        <translation>Chỉ số mong đợi</translation>
    </message>
    <message>
        <source>Upper measured</source>
        <translation>Trên đo được</translation>
    </message>
    <message>
        <source>Upper expected</source>
        <translation>Trên mong đợi</translation>
    </message>
    <message>
        <source>Upper deviation</source>
        <translation>Sai lệch trên</translation>
    </message>
    <message>
        <source>Lower measured</source>
        <translation>Dưới đo được</translation>
    </message>
    <message>
        <source>Lower expected</source>
        <translation>Dưới mong đợi</translation>
    </message>
    <message>
        <source>Lower deviation</source>
        <translation>Sai lệch dưới</translation>
    </message>
    <message>
        <source>Anterio ratio</source>
        <translation>Tỷ lệ phía trước</translation>
    </message>
    <message>
        <source>Maxilla space PC</source>
        <translation>Khoảng hàm trên P-C</translation>
    </message>
    <message>
        <source>Maxilla space I</source>
        <translation>Khoảng hàm trên I</translation>
    </message>
    <message>
        <source>Maxilla space CP</source>
        <translation>Khoảng hàm trên C-P</translation>
    </message>
    <message>
        <source>Maxilla space Total</source>
        <translation>Khoảng hàm trên tổng</translation>
    </message>
    <message>
        <source>Maxilla teeth width PC</source>
        <translation>Độ rộng răng hàm trên P-C</translation>
    </message>
    <message>
        <source>Maxilla teeth width I</source>
        <translation>Độ rộng răng hàm trên I</translation>
    </message>
    <message>
        <source>Maxilla teeth width CP</source>
        <translation>Độ rộng răng hàm trên C-P</translation>
    </message>
    <message>
        <source>Maxilla teeth width Total</source>
        <translation>Độ rộng răng hàm trên tổng</translation>
    </message>
    <message>
        <source>Maxilla leeway PC</source>
        <translation>Leeway hàm trên P-C</translation>
    </message>
    <message>
        <source>Maxilla leeway I</source>
        <translation>Leeway hàm trên I</translation>
    </message>
    <message>
        <source>Maxilla leeway CP</source>
        <translation>Leeway hàm trên C-P</translation>
    </message>
    <message>
        <source>Maxilla leeway Total</source>
        <translation>Leeway hàm trên tổng</translation>
    </message>
    <message>
        <source>Build up / Striping</source>
        <translation>Đắp thêm / mài kẽ</translation>
    </message>
    <message>
        <source>Mandible space PC</source>
        <translation>Khoảng hàm dưới P-C</translation>
    </message>
    <message>
        <source>Mandible space I</source>
        <translation>Khoảng hàm dưới I</translation>
    </message>
    <message>
        <source>Mandible space CP</source>
        <translation>Khoảng hàm dưới C-P</translation>
    </message>
    <message>
        <source>Mandible space Total</source>
        <translation>Khoảng hàm dưới tổng</translation>
    </message>
    <message>
        <source>Mandible teeth width PC</source>
        <translation>Độ rộng răng hàm dưới P-C</translation>
    </message>
    <message>
        <source>Mandible teeth width I</source>
        <translation>Độ rộng răng hàm dưới I</translation>
    </message>
    <message>
        <source>Mandible teeth width CP</source>
        <translation>Độ rộng răng hàm dưới C-P</translation>
    </message>
    <message>
        <source>Mandible teeth width Total</source>
        <translation>Độ rộng răng hàm dưới tổng</translation>
    </message>
    <message>
        <source>Mandible leeway PC</source>
        <translation>Leeway hàm dưới P-C</translation>
    </message>
    <message>
        <source>Mandible leeway I</source>
        <translation>Leeway hàm dưới I</translation>
    </message>
    <message>
        <source>Mandible leeway CP</source>
        <translation>Leeway hàm dưới C-P</translation>
    </message>
    <message>
        <source>Mandible leeway Total</source>
        <translation>Leeway hàm dưới tổng</translation>
    </message>
    <message>
        <source>ANTERIO</source>
        <translation>PHÍA TRƯỚC</translation>
    </message>
    <message>
        <source>LUNDSTROM</source>
        <translation>LUNDSTRÖM</translation>
    </message>
    <message>
        <source>Maxilla S1</source>
        <translation>Hàm trên S1</translation>
    </message>
    <message>
        <source>Maxilla S2</source>
        <translation>Hàm trên S2</translation>
    </message>
    <message>
        <source>Maxilla S3</source>
        <translation>Hàm trên S3</translation>
    </message>
    <message>
        <source>Maxilla SUM 123</source>
        <translation>Hàm trên TỔNG 123</translation>
    </message>
    <message>
        <source>Maxilla S4</source>
        <translation>Hàm trên S4</translation>
    </message>
    <message>
        <source>Maxilla S5</source>
        <translation>Hàm trên S5</translation>
    </message>
    <message>
        <source>Maxilla S6</source>
        <translation>Hàm trên S6</translation>
    </message>
    <message>
        <source>Maxilla SUM 456</source>
        <translation>Hàm trên TỔNG 456</translation>
    </message>
    <message>
        <source>Mandible S1</source>
        <translation>Hàm dưới S1</translation>
    </message>
    <message>
        <source>Mandible S2</source>
        <translation>Hàm dưới S2</translation>
    </message>
    <message>
        <source>Mandible S3</source>
        <translation>Hàm dưới S3</translation>
    </message>
    <message>
        <source>Mandible SUM 123</source>
        <translation>Hàm dưới TỔNG 123</translation>
    </message>
    <message>
        <source>Mandible S4</source>
        <translation>Hàm dưới S4</translation>
    </message>
    <message>
        <source>Mandible S5</source>
        <translation>Hàm dưới S5</translation>
    </message>
    <message>
        <source>Mandible S6</source>
        <translation>Hàm dưới S6</translation>
    </message>
    <message>
        <source>Mandible SUM 456</source>
        <translation>Hàm dưới TỔNG 456</translation>
    </message>
    <message>
        <source>PONT</source>
        <translation>PONT</translation>
    </message>
    <message>
        <source>Maxilla ant. measured</source>
        <translation>Hàm trên trước đo được</translation>
    </message>
    <message>
        <source>Maxilla ant. expected</source>
        <translation>Hàm trên trước mong đợi</translation>
    </message>
    <message>
        <source>Maxilla ant. deviation</source>
        <translation>Hàm trên trước sai lệch</translation>
    </message>
    <message>
        <source>Maxilla post. measured</source>
        <translation>Hàm trên sau đo được</translation>
    </message>
    <message>
        <source>Maxilla post. expected</source>
        <translation>Hàm trên sau mong đợi</translation>
    </message>
    <message>
        <source>Maxilla post. deviation</source>
        <translation>Hàm trên sau sai lệch</translation>
    </message>
    <message>
        <source>Mandible ant. measured</source>
        <translation>Hàm dưới trước đo được</translation>
    </message>
    <message>
        <source>Mandible ant. expected</source>
        <translation>Hàm dưới trước mong đợi</translation>
    </message>
    <message>
        <source>Mandible ant. deviation</source>
        <translation>Hàm dưới trước sai lệch</translation>
    </message>
    <message>
        <source>Mandible post. measured</source>
        <translation>Hàm dưới sau đo được</translation>
    </message>
    <message>
        <source>Mandible post. expected</source>
        <translation>Hàm dưới sau mong đợi</translation>
    </message>
    <message>
        <source>Mandible post. deviation</source>
        <translation>Hàm dưới sau sai lệch</translation>
    </message>
    <message>
        <source>POPOVICH</source>
        <translation>POPOVICH</translation>
    </message>
    <message>
        <source>Lover incisors sum</source>
        <translation>Tổng răng cửa dưới</translation>
    </message>
    <message>
        <source>Maxilla right measured</source>
        <translation>Hàm trên phải đo được</translation>
    </message>
    <message>
        <source>Maxilla right expected</source>
        <translation>Hàm trên phải mong đợi</translation>
    </message>
    <message>
        <source>Maxilla right deviation</source>
        <translation>Hàm trên phải sai lệch</translation>
    </message>
    <message>
        <source>Maxilla left measured</source>
        <translation>Hàm trên trái đo được</translation>
    </message>
    <message>
        <source>Maxilla left expected</source>
        <translation>Hàm trên trái mong đợi</translation>
    </message>
    <message>
        <source>Maxilla left deviation</source>
        <translation>Hàm trên trái sai lệch</translation>
    </message>
    <message>
        <source>Mandible right measured</source>
        <translation>Hàm dưới phải đo được</translation>
    </message>
    <message>
        <source>Mandible right expected</source>
        <translation>Hàm dưới phải mong đợi</translation>
    </message>
    <message>
        <source>Mandible right deviation</source>
        <translation>Hàm dưới phải sai lệch</translation>
    </message>
    <message>
        <source>Mandible left measured</source>
        <translation>Hàm dưới trái đo được</translation>
    </message>
    <message>
        <source>Mandible left expected</source>
        <translation>Hàm dưới trái mong đợi</translation>
    </message>
    <message>
        <source>Mandible left deviation</source>
        <translation>Hàm dưới trái sai lệch</translation>
    </message>
    <message>
        <source>KORKHAUS</source>
        <translation>KORKHAUS</translation>
    </message>
    <message>
        <source>Maxilla measured</source>
        <translation>Hàm trên đo được</translation>
    </message>
    <message>
        <source>Maxilla expected</source>
        <translation>Hàm trên mong đợi</translation>
    </message>
    <message>
        <source>Mandible measured</source>
        <translation>Hàm dưới đo được</translation>
    </message>
    <message>
        <source>Mandible expected</source>
        <translation>Hàm dưới mong đợi</translation>
    </message>
    <message>
        <source>PAR INDEX</source>
        <translation>CHỈ SỐ PAR</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AnalyseSemiProDialog</name>
    <message>
        <source>Analyse result</source>
        <translation>Kết quả phân tích</translation>
    </message>
    <message>
        <source>Semi automatic segmentation</source>
        <translation>Phân đoạn bán tự động</translation>
    </message>
    <message>
        <source>Manual segmentation</source>
        <translation>Phân đoạn thủ công</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Automatic segmentation is not possible for this model.
Try manually define teeth contours.</source>
        <translation>Không thể phân đoạn tự động cho mô hình này.
Hãy thử xác định đường viền răng thủ công.</translation>
    </message>
    <message>
        <source>Choose the mode of segmentation.</source>
        <translation>Chọn chế độ phân đoạn.</translation>
    </message>
    <message>
        <source>Teeth are cliped.
 Go to &apos;Teeth segmentation&apos; to add cones.</source>
        <translation>Các răng đã được cắt.
 Vào &apos;Phân đoạn răng&apos; để thêm các hình nón.</translation>
    </message>
    <message>
        <source>Teeth semgentation is finished!</source>
        <translation>Đã phân đoạn răng xong!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ApplicationSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Màu sắc</translation>
    </message>
    <message>
        <source>Paths</source>
        <translation>Đường dẫn</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Movement thresholds</source>
        <translation>Ngưỡng di chuyển</translation>
    </message>
    <message>
        <source> Ok </source>
        <translation> OK </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Hủy </translation>
    </message>
    <message>
        <source> Reset to defaults </source>
        <translation> Đặt lại mặc định </translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dấu thập phân</translation>
    </message>
    <message>
        <source>From operating system</source>
        <translation>Theo hệ điều hành</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Dấu chấm</translation>
    </message>
    <message>
        <source>Maximum size of added pictures (in pixels)</source>
        <translation>Kích thước tối đa của ảnh được thêm (pixel)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Do not crop pictures</source>
        <translation>Không cắt ảnh</translation>
    </message>
    <message>
        <source>Do not apply to RTG</source>
        <translation>Không áp dụng cho X-quang</translation>
    </message>
    <message>
        <source>Tooth description format:</source>
        <translation>Định dạng mô tả răng:</translation>
    </message>
    <message>
        <source>Eyes distance in stereo mode (in mm)</source>
        <translation>Khoảng cách mắt ở chế độ nổi (mm)</translation>
    </message>
    <message>
        <source>Maximum red color value in stereo mode</source>
        <translation>Giá trị đỏ tối đa ở chế độ nổi</translation>
    </message>
    <message>
        <source>Maximum cyan color value in stereo mode</source>
        <translation>Giá trị lục lam tối đa ở chế độ nổi</translation>
    </message>
    <message>
        <source>Initial sagittal views rotation (in agles)</source>
        <translation>Góc xoay ban đầu của các khung nhìn đứng dọc (độ)</translation>
    </message>
    <message>
        <source>Offset step in after positioning mode</source>
        <translation>Bước dịch chuyển ở chế độ sau định vị</translation>
    </message>
    <message>
        <source>Allow only one copy of application running</source>
        <translation>Chỉ cho phép chạy một bản của ứng dụng</translation>
    </message>
    <message>
        <source>Show ruler</source>
        <translation>Hiện thước</translation>
    </message>
    <message>
        <source>Show co-ordinate system</source>
        <translation>Hiện hệ tọa độ</translation>
    </message>
    <message>
        <source>Export measurements and analysis to XML file</source>
        <translation>Xuất số đo và phân tích ra tệp XML</translation>
    </message>
    <message>
        <source>Force export occlusion statistics to XML file</source>
        <translation>Bắt buộc xuất thống kê khớp cắn ra tệp XML</translation>
    </message>
    <message>
        <source>Display planes at the end of the measurements</source>
        <translation>Hiện mặt phẳng khi kết thúc đo</translation>
    </message>
    <message>
        <source>Create Par-index segments from teeth measurements</source>
        <translation>Tạo các đoạn chỉ số PAR từ số đo răng</translation>
    </message>
    <message>
        <source>Show shinning models</source>
        <translation>Hiện mô hình bóng</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Hiện mẹo</translation>
    </message>
    <message>
        <source>Set custom widget at startup</source>
        <translation>Đặt widget tùy chỉnh khi khởi động</translation>
    </message>
    <message>
        <source>Enable mod custom widget</source>
        <translation>Bật chế độ widget tùy chỉnh</translation>
    </message>
    <message>
        <source>Enable mod tabs</source>
        <translation>Bật chế độ thẻ</translation>
    </message>
    <message>
        <source>Show information about new version at startup</source>
        <translation>Hiện thông tin phiên bản mới khi khởi động</translation>
    </message>
    <message>
        <source>The height of the incisors</source>
        <translation>Chiều cao răng cửa</translation>
    </message>
    <message>
        <source>Rotation single step (in degrees)</source>
        <translation>Bước xoay đơn (độ)</translation>
    </message>
    <message>
        <source>Translation single step (in mm)</source>
        <translation>Bước tịnh tiến đơn (mm)</translation>
    </message>
    <message>
        <source>Soft tissue movement multiplier</source>
        <translation>Hệ số di chuyển mô mềm</translation>
    </message>
    <message>
        <source>Measurement plane size</source>
        <translation>Kích thước mặt phẳng đo</translation>
    </message>
    <message>
        <source>Measurement plane transparency</source>
        <translation>Độ trong suốt của mặt phẳng đo</translation>
    </message>
    <message>
        <source>Measurement dot size</source>
        <translation>Kích thước điểm đo</translation>
    </message>
    <message>
        <source>Gizmos handle radius</source>
        <translation>Bán kính tay cầm của công cụ thao tác</translation>
    </message>
    <message>
        <source>Custom gizmos design enabled?</source>
        <translation>Bật thiết kế tùy chỉnh cho công cụ thao tác?</translation>
    </message>
    <message>
        <source>Gizmos line length</source>
        <translation>Chiều dài đường của công cụ thao tác</translation>
    </message>
    <message>
        <source>Gizmos line width</source>
        <translation>Độ dày đường của công cụ thao tác</translation>
    </message>
    <message>
        <source>Gizmos arrowhead length</source>
        <translation>Chiều dài đầu mũi tên của công cụ thao tác</translation>
    </message>
    <message>
        <source>Gizmos arrowhead width</source>
        <translation>Độ rộng đầu mũi tên của công cụ thao tác</translation>
    </message>
    <message>
        <source>Force unit description:</source>
        <translation>Mô tả đơn vị lực:</translation>
    </message>
    <message>
        <source>Always open models from following path</source>
        <translation>Luôn mở mô hình từ đường dẫn sau</translation>
    </message>
    <message>
        <source>  Select  </source>
        <translation>  Chọn  </translation>
    </message>
    <message>
        <source>Use update address location</source>
        <translation>Dùng địa chỉ cập nhật</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Ostrzezenie</extracomment>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>To apply settings please restart application</source>
        <translation>Để áp dụng cài đặt, vui lòng khởi động lại ứng dụng</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Màu nền</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Màu lưới</translation>
    </message>
    <message>
        <source>Maxilla arch</source>
        <translation>Cung hàm trên</translation>
    </message>
    <message>
        <source>Maxilla arch measurements</source>
        <translation>Số đo cung hàm trên</translation>
    </message>
    <message>
        <source>Mandible arch</source>
        <translation>Cung hàm dưới</translation>
    </message>
    <message>
        <source>Mandible arch measurements</source>
        <translation>Số đo cung hàm dưới</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Số đo</translation>
    </message>
    <message>
        <source>Active measurement</source>
        <translation>Số đo đang hoạt động</translation>
    </message>
    <message>
        <source>Symetry axis</source>
        <translation>Trục đối xứng</translation>
    </message>
    <message>
        <source>Maxilla symetry left</source>
        <translation>Đối xứng hàm trên trái</translation>
    </message>
    <message>
        <source>Maxilla symetry right</source>
        <translation>Đối xứng hàm trên phải</translation>
    </message>
    <message>
        <source>Mandible symetry left</source>
        <translation>Đối xứng hàm dưới trái</translation>
    </message>
    <message>
        <source>Mandible symetry right</source>
        <translation>Đối xứng hàm dưới phải</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <source>Active horizontal plane</source>
        <translation>Mặt phẳng ngang đang hoạt động</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <source>Active sagittal plane</source>
        <translation>Mặt phẳng đứng dọc đang hoạt động</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <source>Active frontal plane</source>
        <translation>Mặt phẳng đứng ngang đang hoạt động</translation>
    </message>
    <message>
        <source>Tooth contour points</source>
        <translation>Điểm đường viền răng</translation>
    </message>
    <message>
        <source>Not finished tooth contours</source>
        <translation>Đường viền răng chưa hoàn thành</translation>
    </message>
    <message>
        <source>Tooth contours</source>
        <translation>Đường viền răng</translation>
    </message>
    <message>
        <source>Tooth axis</source>
        <translation>Trục răng</translation>
    </message>
    <message>
        <source>Maxilla arch 3D</source>
        <translation>Cung hàm trên 3D</translation>
    </message>
    <message>
        <source>Mandible arch 3D</source>
        <translation>Cung hàm dưới 3D</translation>
    </message>
    <message>
        <source>Arch 3D points 1</source>
        <translation>Điểm cung 3D 1</translation>
    </message>
    <message>
        <source>Arch 3D points 2</source>
        <translation>Điểm cung 3D 2</translation>
    </message>
    <message>
        <source>Yellow Brackets Arch</source>
        <translation>Cung mắc cài vàng</translation>
    </message>
    <message>
        <source>Blue Brackets Arch</source>
        <translation>Cung mắc cài xanh lam</translation>
    </message>
    <message>
        <source>Red Brackets Arch</source>
        <translation>Cung mắc cài đỏ</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Point of pressure</source>
        <translation>Điểm tì</translation>
    </message>
    <message>
        <source>Other elements</source>
        <translation>Thành phần khác</translation>
    </message>
    <message>
        <source>Basic model</source>
        <extracomment>Basic model</extracomment>
        <translation>Mô hình cơ bản</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Gingiva</source>
        <translation>Nướu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Độ dày</translation>
    </message>
    <message>
        <source>Plane size</source>
        <translation>Kích thước mặt phẳng</translation>
    </message>
    <message>
        <source>XY-plane grid</source>
        <translation>Lưới mặt phẳng XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Lưới mặt phẳng YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Lưới mặt phẳng ZX</translation>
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
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Show grid at startup</source>
        <translation>Hiện lưới khi khởi động</translation>
    </message>
    <message>
        <source>First additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ nhất</translation>
    </message>
    <message>
        <source>Second additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ hai</translation>
    </message>
    <message>
        <source>Third additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ ba</translation>
    </message>
    <message>
        <source>Fourth additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ tư</translation>
    </message>
    <message>
        <source>Fifth additional picture tag</source>
        <translation>Nhãn ảnh bổ sung thứ năm</translation>
    </message>
    <message>
        <source>Use this tag</source>
        <translation>Dùng nhãn này</translation>
    </message>
    <message>
        <source>Pick icon</source>
        <translation>Chọn biểu tượng</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Nguy hiểm</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Root Movement</source>
        <translation>Di chuyển chân răng</translation>
    </message>
    <message>
        <source>A-P Movement</source>
        <translation>Di chuyển trước-sau</translation>
    </message>
    <message>
        <source>Incisors and canines</source>
        <translation>Răng cửa và răng nanh</translation>
    </message>
    <message>
        <source>Intrusion warning</source>
        <translation>Cảnh báo lún răng</translation>
    </message>
    <message>
        <source>Intrusion critical</source>
        <translation>Lún răng nguy hiểm</translation>
    </message>
    <message>
        <source>Extrusion warning</source>
        <translation>Cảnh báo trồi răng</translation>
    </message>
    <message>
        <source>Extrusion critical</source>
        <translation>Trồi răng nguy hiểm</translation>
    </message>
    <message>
        <source>Premolars and molars (Extrusion/Intrusion)</source>
        <translation>Răng cối nhỏ và răng cối lớn (trồi/lún)</translation>
    </message>
    <message>
        <source>Upper central incisors and lower incisors</source>
        <translation>Răng cửa giữa trên và răng cửa dưới</translation>
    </message>
    <message>
        <source>Canines and premolars</source>
        <translation>Răng nanh và răng cối nhỏ</translation>
    </message>
    <message>
        <source>Upper lateral incisors</source>
        <translation>Răng cửa bên trên</translation>
    </message>
    <message>
        <source>Molars</source>
        <translation>Răng cối lớn</translation>
    </message>
    <message>
        <source>Select icon to tag</source>
        <translation>Chọn biểu tượng cho nhãn</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Tệp ảnh (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Lỗi tải tệp. Không nhận diện được định dạng.</translation>
    </message>
    <message>
        <source>The icon could not be written to %1.</source>
        <translation>Không ghi được biểu tượng vào %1.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArchesTabWidget</name>
    <message>
        <source>Show brackets</source>
        <translation>Hiện mắc cài</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Hiện mắc cài trên dây cung</translation>
    </message>
    <message>
        <source>Show arches in global scope</source>
        <translation>Hiện cung răng trong phạm vi chung</translation>
    </message>
    <message>
        <source>Position maxilla arch</source>
        <translation>Định vị cung hàm trên</translation>
    </message>
    <message>
        <source>Position mandible arch</source>
        <translation>Định vị cung hàm dưới</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Arch type</source>
        <translation>Loại cung</translation>
    </message>
    <message>
        <source>Lock manual changes</source>
        <translation>Khóa thay đổi thủ công</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Cắt xén</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>bắt đầu</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>end</source>
        <translation>kết thúc</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Tỷ lệ</translation>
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
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Arch length</source>
        <translation>Chiều dài cung răng</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Chiều dài</translation>
    </message>
    <message>
        <source>From measurements</source>
        <translation>Từ số đo</translation>
    </message>
    <message>
        <source>Width 3-3</source>
        <translation>Độ rộng 3-3</translation>
    </message>
    <message>
        <source>Width 6-6</source>
        <translation>Độ rộng 6-6</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bolton measurements</source>
        <translation>Số đo Bolton</translation>
    </message>
    <message>
        <source>Show Bolton measurement</source>
        <translation>Hiện số đo Bolton</translation>
    </message>
    <message>
        <source>Middle point offset</source>
        <translation>Độ lệch điểm giữa</translation>
    </message>
    <message>
        <source>Display numbers</source>
        <translation>Hiện số</translation>
    </message>
    <message>
        <source>Display measurements</source>
        <translation>Hiện số đo</translation>
    </message>
    <message>
        <source>Display nothing</source>
        <translation>Không hiện gì</translation>
    </message>
    <message>
        <source>(UNDEFINED)</source>
        <translation>(CHƯA XÁC ĐỊNH)</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ArticulatorAnimationWidget</name>
    <message>
        <source>Ping - pong</source>
        <translation>Qua lại</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Lặp</translation>
    </message>
    <message>
        <source>Calculate oclusion</source>
        <translation>Tính khớp cắn</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Virtual articulator animation</source>
        <translation>Hoạt ảnh giá khớp ảo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Giá trị nhỏ nhất</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Giá trị lớn nhất</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Đưa hàm ra trước</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Xoay quanh các lồi cầu</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Xoay quanh lồi cầu phải</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Xoay quanh lồi cầu trái</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Khám bằng giá khớp</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>độ</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AssignToothDialog</name>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AttachmentSelectionDialog</name>
    <message>
        <source>Editing attachment</source>
        <translation>Sửa attachment</translation>
    </message>
    <message>
        <source>Attachment selection</source>
        <translation>Chọn attachment</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Recessed</source>
        <translation>Lõm</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Pick type</source>
        <translation>Chọn loại</translation>
    </message>
    <message>
        <source>Pick shape</source>
        <translation>Chọn hình dạng</translation>
    </message>
    <message>
        <source>Pick size</source>
        <translation>Chọn kích thước</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Buccal</source>
        <translation>Phía má</translation>
    </message>
    <message>
        <source>Lingual</source>
        <translation>Phía lưỡi</translation>
    </message>
    <message>
        <source>Allow free movement</source>
        <translation>Cho phép di chuyển tự do</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::AutoSetupTabWidget</name>
    <message>
        <source>Create Walla Ridge</source>
        <translation>Tạo gờ WALA</translation>
    </message>
    <message>
        <source>AutoSetup</source>
        <translation>Setup tự động</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <source>The automatic set-up needs both jaws.</source>
        <translation>Setup tự động cần cả hai hàm.</translation>
    </message>
    <message>
        <source>Creating brackets set...</source>
        <translation>Đang tạo bộ mắc cài...</translation>
    </message>
    <message>
        <source>The lower teeth give no ridge to place them on.</source>
        <translation>Các răng dưới không tạo được gờ để đặt chúng lên.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BaseViewWidget</name>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketMesurementsFloatingWindow</name>
    <message>
        <source>Bracket measurement</source>
        <translation>Đo mắc cài</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketPositionHelper</name>
    <message>
        <source>Bracket position</source>
        <translation>Vị trí mắc cài</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Xoay theo chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Xoay ngược chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Move step [mm]</source>
        <translation>Bước di chuyển [mm]</translation>
    </message>
    <message>
        <source>Rotate step [angles]</source>
        <translation>Bước xoay [độ]</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::BracketsTabWidget</name>
    <message>
        <source>Point alignment mode</source>
        <translation>Chế độ căn chỉnh điểm</translation>
    </message>
    <message>
        <source>Select library</source>
        <translation>Chọn thư viện</translation>
    </message>
    <message>
        <source>Turn off alignment mode</source>
        <translation>Tắt chế độ căn chỉnh</translation>
    </message>
    <message>
        <source>Save brackets XML as</source>
        <translation>Lưu XML mắc cài thành</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Tệp XML (*.xml)</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Lỗi xuất</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Lỗi khi xuất tệp</translation>
    </message>
    <message>
        <source>Bracket used in this case:</source>
        <translation>Mắc cài dùng trong ca này:</translation>
    </message>
    <message>
        <source>not seated</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Select brackets to:</source>
        <translation>Chọn mắc cài cho:</translation>
    </message>
    <message>
        <source>From XML</source>
        <translation>Từ XML</translation>
    </message>
    <message>
        <source>From lib</source>
        <translation>Từ thư viện</translation>
    </message>
    <message>
        <source>Keep present</source>
        <translation>Giữ hiện tại</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Load brackets XML</source>
        <translation>Tải XML mắc cài</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Lỗi nhập</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Không đọc được tệp %1: %2</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Bỏ chấp nhận</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Off refine</source>
        <translation>Tắt tinh chỉnh</translation>
    </message>
    <message>
        <source>On refine</source>
        <translation>Bật tinh chỉnh</translation>
    </message>
    <message>
        <source>current bracket</source>
        <translation>mắc cài hiện tại</translation>
    </message>
    <message>
        <source>Brackets settings</source>
        <translation>Cài đặt mắc cài</translation>
    </message>
    <message>
        <source>Apply brackets for all teeth</source>
        <translation>Áp dụng mắc cài cho tất cả răng</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Khoảng cách tới mép</translation>
    </message>
    <message>
        <source>Use bracket</source>
        <translation>Dùng mắc cài</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Bracket:</source>
        <translation>Mắc cài:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Torque:</translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Hiệu chỉnh độ nghiêng:</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Số danh mục:</translation>
    </message>
    <message>
        <source>Distance to previous: </source>
        <translation>Khoảng cách tới trước: </translation>
    </message>
    <message>
        <source>Slot play: </source>
        <translation>Độ rơ rãnh: </translation>
    </message>
    <message>
        <source>Reset bracket</source>
        <translation>Đặt lại mắc cài</translation>
    </message>
    <message>
        <source>Selected set to apply: </source>
        <translation>Bộ đã chọn để áp dụng: </translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Áp dụng bộ đã chọn</translation>
    </message>
    <message>
        <source>Show brackets on wire</source>
        <translation>Hiện mắc cài trên dây cung</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Hiện mài kẽ cho tất cả răng</translation>
    </message>
    <message>
        <source>Check collisions between teeth</source>
        <translation>Kiểm tra va chạm giữa các răng</translation>
    </message>
    <message>
        <source>Arrangement of teeth on wire</source>
        <translation>Sắp xếp răng trên dây cung</translation>
    </message>
    <message>
        <source>Copy position from another model</source>
        <translation>Sao chép vị trí từ mô hình khác</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Tự động xoay mô hình</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Trục xanh lam</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Trục vàng</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Trục đỏ</translation>
    </message>
    <message>
        <source>Generate XML</source>
        <translation>Tạo XML</translation>
    </message>
    <message>
        <source>Used bracket list</source>
        <translation>Danh sách mắc cài đã dùng</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <source>Tooth brackets libraries are not installed. IPA will not work from this reason.</source>
        <translation>Chưa cài đặt thư viện mắc cài. Vì lý do này IPA sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. IPA will not work from this reason.</source>
        <translation>Các răng chưa có số đo. Vì lý do này IPA sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Checking collisions between teeth</source>
        <translation>Đang kiểm tra va chạm giữa các răng</translation>
    </message>
    <message>
        <source>Can not put brackets on wires because this wires has no permision</source>
        <translation>Không thể đặt mắc cài lên dây cung vì các dây cung này không có quyền</translation>
    </message>
    <message>
        <source>Can not put brackets on upper wire because this wire has no permision</source>
        <translation>Không thể đặt mắc cài lên dây cung trên vì dây cung này không có quyền</translation>
    </message>
    <message>
        <source>Can not put brackets on lower wire because this wire has no permision</source>
        <translation>Không thể đặt mắc cài lên dây cung dưới vì dây cung này không có quyền</translation>
    </message>
    <message>
        <source>Can not put brackets on wire</source>
        <translation>Không thể đặt mắc cài lên dây cung</translation>
    </message>
    <message>
        <source>Copy from:</source>
        <translation>Sao chép từ:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Maxilla 1-5 brackets:</source>
        <translation>Mắc cài hàm trên 1-5:</translation>
    </message>
    <message>
        <source>Maxilla 6-7 brackets:</source>
        <translation>Mắc cài hàm trên 6-7:</translation>
    </message>
    <message>
        <source>Mandible 1-5 brackets:</source>
        <translation>Mắc cài hàm dưới 1-5:</translation>
    </message>
    <message>
        <source>Mandible 6-7 brackets:</source>
        <translation>Mắc cài hàm dưới 6-7:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryLiveTable</name>
    <message>
        <source>Cephalometry results</source>
        <translation>Kết quả đo sọ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Ký hiệu</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Kỳ vọng</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Độ lệch</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Hiệu</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>Chẩn đoán</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryTabWidget</name>
    <message>
        <source>Cephalometry</source>
        <translation>Đo sọ</translation>
    </message>
    <message>
        <source>Can not finish. All points is not clicked</source>
        <translation>Không thể hoàn tất. Chưa nhấp đủ tất cả các điểm</translation>
    </message>
    <message>
        <source>Cephalometry picture is undefined</source>
        <translation>Chưa xác định ảnh đo sọ</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Do you want to add results picture?</source>
        <translation>Bạn có muốn thêm ảnh kết quả?</translation>
    </message>
    <message>
        <source>Enter picture name:</source>
        <translation>Nhập tên ảnh:</translation>
    </message>
    <message>
        <source>Patient&apos;s name</source>
        <translation>Tên bệnh nhân</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Vui lòng nhập họ tên đầy đủ của bệnh nhân</translation>
    </message>
    <message>
        <source>Model file</source>
        <translation>Tệp mô hình</translation>
    </message>
    <message>
        <source>Save result</source>
        <translation>Lưu kết quả</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Tệp CSV (*.csv)</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Can not write the result file %1</source>
        <translation>Không thể ghi tệp kết quả %1</translation>
    </message>
    <message>
        <source>Open result file</source>
        <translation>Mở tệp kết quả</translation>
    </message>
    <message>
        <source>Do you want to open the result file?</source>
        <translation>Bạn có muốn mở tệp kết quả?</translation>
    </message>
    <message>
        <source>Cephalometry surgery report</source>
        <translation>Báo cáo phẫu thuật đo sọ</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>angles</source>
        <translation>độ</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tịnh tiến</translation>
    </message>
    <message>
        <source>Start from the beginning</source>
        <translation>Bắt đầu lại từ đầu</translation>
    </message>
    <message>
        <source>Reset adjustments</source>
        <translation>Đặt lại điều chỉnh</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Điểm tiếp theo</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Điểm trước</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>So sánh</translation>
    </message>
    <message>
        <source>Show help picture</source>
        <translation>Hiện ảnh trợ giúp</translation>
    </message>
    <message>
        <source>Show cephalometry point name</source>
        <translation>Hiện tên điểm đo sọ</translation>
    </message>
    <message>
        <source>Move along line</source>
        <translation>Di chuyển dọc đường</translation>
    </message>
    <message>
        <source>Adjustments:</source>
        <translation>Điều chỉnh:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Độ sáng:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Độ tương phản:</translation>
    </message>
    <message>
        <source>Point size:</source>
        <comment>the same label in Polish</comment>
        <translation>Kích thước điểm:</translation>
    </message>
    <message>
        <source>Label text size:</source>
        <comment>the same label in Polish</comment>
        <translation>Cỡ chữ nhãn:</translation>
    </message>
    <message>
        <source>Compare to:</source>
        <translation>So sánh với:</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>So sánh với:</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Gốc</translation>
    </message>
    <message>
        <source>Cephalometry wizard</source>
        <translation>Trình hướng dẫn đo sọ</translation>
    </message>
    <message>
        <source>Compare cephalometries</source>
        <translation>So sánh các phim đo sọ</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Phẫu thuật</translation>
    </message>
    <message>
        <source>Add new cephalometry</source>
        <translation>Thêm phim đo sọ mới</translation>
    </message>
    <message>
        <source>Edit cephalometry</source>
        <translation>Sửa phim đo sọ</translation>
    </message>
    <message>
        <source>Draw soft tissue</source>
        <translation>Vẽ mô mềm</translation>
    </message>
    <message>
        <source>Erase soft tissue</source>
        <translation>Xóa mô mềm</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Hiện điểm</translation>
    </message>
    <message>
        <source>Show lines</source>
        <translation>Hiện đường</translation>
    </message>
    <message>
        <source>Show soft tisue</source>
        <translation>Hiện mô mềm</translation>
    </message>
    <message>
        <source>Compare values</source>
        <translation>So sánh giá trị</translation>
    </message>
    <message>
        <source>Add help line</source>
        <translation>Thêm đường trợ giúp</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>In báo cáo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Change line name</source>
        <translation>Đổi tên đường</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>Creating cephalometry</source>
        <translation>Đang tạo phim đo sọ</translation>
    </message>
    <message>
        <source>Can not do cephalometry without set cephalometry image.</source>
        <translation>Không thể đo sọ khi chưa đặt ảnh đo sọ.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Do you want to calibrate picture? Without calibration linear results of the analysis will be not available</source>
        <translation>Bạn có muốn hiệu chuẩn ảnh? Nếu không hiệu chuẩn, các kết quả tuyến tính của phân tích sẽ không có</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Ghi đè</translation>
    </message>
    <message>
        <source>Do you want overwrite present cephalometry that was done on this picture?</source>
        <translation>Bạn có muốn ghi đè phim đo sọ hiện có đã thực hiện trên ảnh này?</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Lỗi tệp</translation>
    </message>
    <message>
        <source>Can not load cephalometry file</source>
        <translation>Không thể tải tệp đo sọ</translation>
    </message>
    <message>
        <source>Can not load cephalometry due to invalid XML file</source>
        <translation>Không thể tải phim đo sọ do tệp XML không hợp lệ</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source> [no date]</source>
        <translation> [không có ngày]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CephalometryWizard</name>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Show all points</source>
        <translation>Hiện tất cả các điểm</translation>
    </message>
    <message>
        <source>Add help picture</source>
        <translation>Thêm ảnh trợ giúp</translation>
    </message>
    <message>
        <source>List of points:</source>
        <translation>Danh sách điểm:</translation>
    </message>
    <message>
        <source>Prev point</source>
        <translation>Điểm trước</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Điểm tiếp theo</translation>
    </message>
    <message>
        <source>Image files (*.jpg)</source>
        <translation>Tệp ảnh (*.jpg)</translation>
    </message>
    <message>
        <source>Can not read the picture %1</source>
        <translation>Không đọc được ảnh %1</translation>
    </message>
    <message>
        <source>Save cephalometry XML as</source>
        <translation>Lưu XML đo sọ thành</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Tệp XML (*.xml)</translation>
    </message>
    <message>
        <source>Saving cephalometry error</source>
        <translation>Lỗi lưu phim đo sọ</translation>
    </message>
    <message>
        <source>Can not save cephalometry file %1: %2</source>
        <translation>Không thể lưu tệp đo sọ %1: %2</translation>
    </message>
    <message>
        <source>Function name</source>
        <translation>Tên hàm</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Ký hiệu</translation>
    </message>
    <message>
        <source>Standart value</source>
        <translation>Giá trị chuẩn</translation>
    </message>
    <message>
        <source>Standart deviation</source>
        <translation>Độ lệch chuẩn</translation>
    </message>
    <message>
        <source>Right angle direction</source>
        <translation>Hướng góc vuông</translation>
    </message>
    <message>
        <source>Add function</source>
        <translation>Thêm hàm</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Lưu hàm</translation>
    </message>
    <message>
        <source>Remove selected function</source>
        <translation>Xóa hàm đã chọn</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Di chuyển lên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Di chuyển xuống</translation>
    </message>
    <message>
        <source>Choose point</source>
        <translation>Chọn điểm</translation>
    </message>
    <message>
        <source>Choose line</source>
        <translation>Chọn đường</translation>
    </message>
    <message>
        <source>Choose function</source>
        <translation>Chọn hàm</translation>
    </message>
    <message>
        <source>Adding function error</source>
        <translation>Lỗi thêm hàm</translation>
    </message>
    <message>
        <source>Function name is empty</source>
        <translation>Tên hàm trống</translation>
    </message>
    <message>
        <source>Function symbol is empty</source>
        <translation>Ký hiệu hàm trống</translation>
    </message>
    <message>
        <source>Function name is already exists</source>
        <translation>Tên hàm đã tồn tại</translation>
    </message>
    <message>
        <source>Function symbol is already exists</source>
        <translation>Ký hiệu hàm đã tồn tại</translation>
    </message>
    <message>
        <source>Function deviation is wrong definied. Must be a number different from 0</source>
        <translation>Độ lệch của hàm được định nghĩa sai. Phải là một số khác 0</translation>
    </message>
    <message>
        <source>Function type is not choose</source>
        <translation>Chưa chọn loại hàm</translation>
    </message>
    <message>
        <source>Function arguments can not be the same</source>
        <translation>Các đối số của hàm không được giống nhau</translation>
    </message>
    <message>
        <source>Function arguments is not choose</source>
        <translation>Chưa chọn đối số của hàm</translation>
    </message>
    <message>
        <source>Saving function error</source>
        <translation>Lỗi lưu hàm</translation>
    </message>
    <message>
        <source>Function can not sum itself</source>
        <translation>Hàm không thể tự cộng chính nó</translation>
    </message>
    <message>
        <source>Save function as new</source>
        <translation>Lưu hàm thành hàm mới</translation>
    </message>
    <message>
        <source>Removing function error</source>
        <translation>Lỗi xóa hàm</translation>
    </message>
    <message>
        <source>Function is use in sum of functions!</source>
        <translation>Hàm đang được dùng trong một tổng các hàm!</translation>
    </message>
    <message>
        <source>Line name:</source>
        <translation>Tên đường:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Ký hiệu:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Perpendicular to first point</source>
        <translation>Vuông góc tại điểm thứ nhất</translation>
    </message>
    <message>
        <source>Do not end line on first point</source>
        <translation>Không kết thúc đường tại điểm thứ nhất</translation>
    </message>
    <message>
        <source>Perpendicular to second point</source>
        <translation>Vuông góc tại điểm thứ hai</translation>
    </message>
    <message>
        <source>Do not end line on second point</source>
        <translation>Không kết thúc đường tại điểm thứ hai</translation>
    </message>
    <message>
        <source>Parallel to X</source>
        <translation>Song song với X</translation>
    </message>
    <message>
        <source>Parallel to Y</source>
        <translation>Song song với Y</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Ẩn đường này</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Thêm đường</translation>
    </message>
    <message>
        <source>Save line</source>
        <translation>Lưu đường</translation>
    </message>
    <message>
        <source>Remove selected line</source>
        <translation>Xóa đường đã chọn</translation>
    </message>
    <message>
        <source>Choose first point</source>
        <translation>Chọn điểm thứ nhất</translation>
    </message>
    <message>
        <source>Choose second point</source>
        <translation>Chọn điểm thứ hai</translation>
    </message>
    <message>
        <source>Adding line error</source>
        <translation>Lỗi thêm đường</translation>
    </message>
    <message>
        <source>Please select line points</source>
        <translation>Vui lòng chọn các điểm của đường</translation>
    </message>
    <message>
        <source>Selected line points must be different</source>
        <translation>Các điểm đã chọn của đường phải khác nhau</translation>
    </message>
    <message>
        <source>Line name is empty</source>
        <translation>Tên đường trống</translation>
    </message>
    <message>
        <source>Line symbol is empty</source>
        <translation>Ký hiệu đường trống</translation>
    </message>
    <message>
        <source>Save line as new</source>
        <translation>Lưu đường thành đường mới</translation>
    </message>
    <message>
        <source>Line symbol already exists</source>
        <translation>Ký hiệu đường đã tồn tại</translation>
    </message>
    <message>
        <source>Line contains this points already exists : </source>
        <translation>Đã có đường chứa các điểm này : </translation>
    </message>
    <message>
        <source>Line name already exists</source>
        <translation>Tên đường đã tồn tại</translation>
    </message>
    <message>
        <source>Removing line error</source>
        <translation>Lỗi xóa đường</translation>
    </message>
    <message>
        <source>Line is use in function!</source>
        <translation>Đường đang được dùng trong hàm!</translation>
    </message>
    <message>
        <source>Point name</source>
        <translation>Tên điểm</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Project point on line</source>
        <translation>Chiếu điểm lên đường</translation>
    </message>
    <message>
        <source>Mid point</source>
        <translation>Trung điểm</translation>
    </message>
    <message>
        <source>Cross line</source>
        <translation>Giao điểm các đường</translation>
    </message>
    <message>
        <source>Rotate point</source>
        <translation>Xoay điểm</translation>
    </message>
    <message>
        <source>Hide this point</source>
        <translation>Ẩn điểm này</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Thêm điểm</translation>
    </message>
    <message>
        <source>Save point</source>
        <translation>Lưu điểm</translation>
    </message>
    <message>
        <source>Remove selected point</source>
        <translation>Xóa điểm đã chọn</translation>
    </message>
    <message>
        <source>Chose point to throw</source>
        <translation>Chọn điểm cần chiếu</translation>
    </message>
    <message>
        <source>Chose line to throw</source>
        <translation>Chọn đường để chiếu lên</translation>
    </message>
    <message>
        <source>Chose point to rotate</source>
        <translation>Chọn điểm cần xoay</translation>
    </message>
    <message>
        <source>Chose center point</source>
        <translation>Chọn điểm tâm</translation>
    </message>
    <message>
        <source>Adding point error</source>
        <translation>Lỗi thêm điểm</translation>
    </message>
    <message>
        <source>Point name is empty</source>
        <translation>Tên điểm trống</translation>
    </message>
    <message>
        <source>Point symbol is empty</source>
        <translation>Ký hiệu điểm trống</translation>
    </message>
    <message>
        <source>Point name already exists</source>
        <translation>Tên điểm đã tồn tại</translation>
    </message>
    <message>
        <source>Point symbol already exists</source>
        <translation>Ký hiệu điểm đã tồn tại</translation>
    </message>
    <message>
        <source>Choose rotate center point</source>
        <translation>Chọn tâm xoay</translation>
    </message>
    <message>
        <source>Choose point to rotate</source>
        <translation>Chọn điểm cần xoay</translation>
    </message>
    <message>
        <source>Choose line to throw</source>
        <translation>Chọn đường để chiếu lên</translation>
    </message>
    <message>
        <source>Choose point to throw</source>
        <translation>Chọn điểm cần chiếu</translation>
    </message>
    <message>
        <source>Choose first point to midpoint</source>
        <translation>Chọn điểm thứ nhất cho trung điểm</translation>
    </message>
    <message>
        <source>Choose second point to midpoint</source>
        <translation>Chọn điểm thứ hai cho trung điểm</translation>
    </message>
    <message>
        <source>Choose first cross line</source>
        <translation>Chọn đường giao thứ nhất</translation>
    </message>
    <message>
        <source>Choose second cross line</source>
        <translation>Chọn đường giao thứ hai</translation>
    </message>
    <message>
        <source>Lines can not be the same</source>
        <translation>Các đường không được trùng nhau</translation>
    </message>
    <message>
        <source>Save point as new</source>
        <translation>Lưu điểm thành điểm mới</translation>
    </message>
    <message>
        <source>Removing point error</source>
        <translation>Lỗi xóa điểm</translation>
    </message>
    <message>
        <source>Point is use in function!</source>
        <translation>Điểm đang được dùng trong hàm!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Angle with 2 lines</source>
        <translation>Góc theo 2 đường thẳng</translation>
    </message>
    <message>
        <source>Angle with 3 points</source>
        <translation>Góc theo 3 điểm</translation>
    </message>
    <message>
        <source>Choose first arg</source>
        <translation>Chọn đối số thứ nhất</translation>
    </message>
    <message>
        <source>Choose fourth arg</source>
        <translation>Chọn đối số thứ tư</translation>
    </message>
    <message>
        <source>Choose second arg</source>
        <translation>Chọn đối số thứ hai</translation>
    </message>
    <message>
        <source>Choose third arg</source>
        <translation>Chọn đối số thứ ba</translation>
    </message>
    <message>
        <source>Choose type function</source>
        <translation>Chọn loại hàm</translation>
    </message>
    <message>
        <source>Default left</source>
        <translation>Mặc định bên trái</translation>
    </message>
    <message>
        <source>Default right</source>
        <translation>Mặc định bên phải</translation>
    </message>
    <message>
        <source>Default rus</source>
        <translation>Mặc định RUS</translation>
    </message>
    <message>
        <source>Difference in the length of the sections</source>
        <translation>Hiệu độ dài các đoạn</translation>
    </message>
    <message>
        <source>Distance line-line</source>
        <translation>Khoảng cách đường-đường</translation>
    </message>
    <message>
        <source>Distance point-line</source>
        <translation>Khoảng cách điểm-đường</translation>
    </message>
    <message>
        <source>Distance point-point</source>
        <translation>Khoảng cách điểm-điểm</translation>
    </message>
    <message>
        <source>Distance point-point on plane</source>
        <translation>Khoảng cách điểm-điểm trên mặt phẳng</translation>
    </message>
    <message>
        <source>Edit analyse name</source>
        <translation>Sửa tên phân tích</translation>
    </message>
    <message>
        <source>Edit functions</source>
        <translation>Sửa các hàm</translation>
    </message>
    <message>
        <source>Edit help pictures</source>
        <translation>Sửa các ảnh trợ giúp</translation>
    </message>
    <message>
        <source>Edit lines</source>
        <translation>Sửa các đường</translation>
    </message>
    <message>
        <source>Edit points</source>
        <translation>Sửa các điểm</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>SWIP</source>
        <translation>SWIP</translation>
    </message>
    <message>
        <source>Signed angle with 3 points</source>
        <translation>Góc có dấu theo 3 điểm</translation>
    </message>
    <message>
        <source>Signed distance point to line</source>
        <translation>Khoảng cách có dấu từ điểm tới đường</translation>
    </message>
    <message>
        <source>Signed distance point-point on plane with ref point</source>
        <translation>Khoảng cách có dấu điểm-điểm trên mặt phẳng với điểm tham chiếu</translation>
    </message>
    <message>
        <source>Sum of functions</source>
        <translation>Tổng các hàm</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ChooseModelForSuperimpositionDialog</name>
    <message>
        <source>Compare</source>
        <translation>So sánh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose models to superimposition</source>
        <translation>Chọn các mô hình để chồng hình</translation>
    </message>
    <message>
        <source>First model</source>
        <translation>Mô hình thứ nhất</translation>
    </message>
    <message>
        <source>Second model</source>
        <translation>Mô hình thứ hai</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ClientAccountDialog</name>
    <message>
        <source>Client Account Data</source>
        <translation>Dữ liệu tài khoản khách hàng</translation>
    </message>
    <message>
        <source>Surgeon</source>
        <translation>Bác sĩ phẫu thuật</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Quốc gia</translation>
    </message>
    <message>
        <source>Select Jaw Type</source>
        <translation>Chọn loại hàm</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Verification of Dicom Information</source>
        <translation>Xác minh thông tin DICOM</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Họ bệnh nhân</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>Name - Displayed in the Shell of Shared People</source>
        <translation>Tên - hiển thị trong giao diện người dùng chung</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ContourTabWidget</name>
    <message>
        <source>To start defining contours please select tooth on a contour tab.</source>
        <translation>Để bắt đầu xác định đường viền, hãy chọn răng trên thẻ đường viền.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then clip teeth.</source>
        <translation>Để thay đổi trục răng, hãy chọn răng trên thẻ đường viền.
Sau đó cắt các răng.</translation>
    </message>
    <message>
        <source>To change tooth axis please select tooth on a contour tab.
Then add the cones.</source>
        <translation>Để thay đổi trục răng, hãy chọn răng trên thẻ đường viền.
Sau đó thêm các hình nón.</translation>
    </message>
    <message>
        <source>Attachment import</source>
        <translation>Nhập attachment</translation>
    </message>
    <message>
        <source>Select parent tooth</source>
        <translation>Chọn răng gốc</translation>
    </message>
    <message>
        <source>Aligners</source>
        <translation>Khay trong suốt</translation>
    </message>
    <message>
        <source>Open model file</source>
        <translation>Mở tệp mô hình</translation>
    </message>
    <message>
        <source>Model files (*.stl)</source>
        <translation>Tệp mô hình (*.stl)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>No objects found</source>
        <translation>Không tìm thấy đối tượng nào</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>All contours are accepted!</source>
        <translation>Đã chấp nhận tất cả đường viền!</translation>
    </message>
    <message>
        <source>Contour already created</source>
        <translation>Đường viền đã được tạo</translation>
    </message>
    <message>
        <source>Pick at least 4 points</source>
        <translation>Chọn ít nhất 4 điểm</translation>
    </message>
    <message>
        <source>All contours are ready!</source>
        <translation>Tất cả đường viền đã sẵn sàng!</translation>
    </message>
    <message>
        <source>Create at least 1 contour</source>
        <translation>Tạo ít nhất 1 đường viền</translation>
    </message>
    <message>
        <source>Defining other contours will not be possible when you accept existing contours!</source>
        <translation>Sẽ không thể xác định đường viền khác khi bạn chấp nhận các đường viền hiện có!</translation>
    </message>
    <message>
        <source>Finding contours is not possible for this model.
Try using the manual mode.
</source>
        <translation>Không thể tìm đường viền cho mô hình này.
Hãy thử chế độ thủ công.
</translation>
    </message>
    <message>
        <source>Finding contours is ready!</source>
        <translation>Đã tìm đường viền xong!</translation>
    </message>
    <message>
        <source>Teeth segmentation is ready!</source>
        <translation>Phân đoạn răng đã sẵn sàng!</translation>
    </message>
    <message>
        <source>Arch 3D</source>
        <translation>Cung 3D</translation>
    </message>
    <message>
        <source>Check collisions after move</source>
        <translation>Kiểm tra va chạm sau khi di chuyển</translation>
    </message>
    <message>
        <source>Recalculate collisions</source>
        <translation>Tính lại va chạm</translation>
    </message>
    <message>
        <source>Move points on plane</source>
        <translation>Di chuyển điểm trên mặt phẳng</translation>
    </message>
    <message>
        <source>Biomehanic</source>
        <translation>Cơ sinh học</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Căn khung nhìn theo mặt phẳng</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Mô mềm</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>[FRONT] Front-back range</source>
        <translation>[TRƯỚC] Phạm vi trước-sau</translation>
    </message>
    <message>
        <source>[SIDE] Mesial-distal range</source>
        <translation>[BÊN] Phạm vi gần-xa</translation>
    </message>
    <message>
        <source>[DEPTH] range</source>
        <translation>[ĐỘ SÂU] Phạm vi</translation>
    </message>
    <message>
        <source>Selected : </source>
        <translation>Đã chọn : </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Trung gian</translation>
    </message>
    <message>
        <source>Change layout name</source>
        <translation>Đổi tên bố cục</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>Copy layout</source>
        <translation>Sao chép bố cục</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Teeth Segmentation</source>
        <translation>Phân đoạn răng</translation>
    </message>
    <message>
        <source>Selected : NONE</source>
        <translation>Đã chọn : KHÔNG</translation>
    </message>
    <message>
        <source>Step 0: Choose segmentation method</source>
        <translation>Bước 0: Chọn phương pháp phân đoạn</translation>
    </message>
    <message>
        <source>Step 1: Select points on upper teeth</source>
        <translation>Bước 1: Chọn điểm trên răng trên</translation>
    </message>
    <message>
        <source>Step 2: Select points on lower teeth</source>
        <translation>Bước 2: Chọn điểm trên răng dưới</translation>
    </message>
    <message>
        <source>Step 3: Check contours on upper teeth</source>
        <translation>Bước 3: Kiểm tra đường viền răng trên</translation>
    </message>
    <message>
        <source>Step 4: Check contours on lower teeth</source>
        <translation>Bước 4: Kiểm tra đường viền răng dưới</translation>
    </message>
    <message>
        <source>Step 5: Check cones on upper teeth</source>
        <translation>Bước 5: Kiểm tra hình nón răng trên</translation>
    </message>
    <message>
        <source>Step 6: Check cones on lower teeth</source>
        <translation>Bước 6: Kiểm tra hình nón răng dưới</translation>
    </message>
    <message>
        <source>Step 7: Finalize</source>
        <translation>Bước 7: Hoàn tất</translation>
    </message>
    <message>
        <source> - Select points on upper teeth</source>
        <translation> - Chọn điểm trên răng trên</translation>
    </message>
    <message>
        <source> - Select points on lower teeth</source>
        <translation> - Chọn điểm trên răng dưới</translation>
    </message>
    <message>
        <source> - Check contours on upper teeth</source>
        <translation> - Kiểm tra đường viền răng trên</translation>
    </message>
    <message>
        <source> - Check contours on lower teeth</source>
        <translation> - Kiểm tra đường viền răng dưới</translation>
    </message>
    <message>
        <source> - Check cones on upper teeth</source>
        <translation> - Kiểm tra hình nón răng trên</translation>
    </message>
    <message>
        <source> - Check cones on lower teeth</source>
        <translation> - Kiểm tra hình nón răng dưới</translation>
    </message>
    <message>
        <source> - Finalize</source>
        <translation> - Hoàn tất</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Smile simulation</source>
        <translation>Mô phỏng nụ cười</translation>
    </message>
    <message>
        <source>Picture rotation</source>
        <translation>Xoay ảnh</translation>
    </message>
    <message>
        <source>Picture transparency</source>
        <translation>Độ trong suốt của ảnh</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Nghiêng</translation>
    </message>
    <message>
        <source>Defining teeth contours</source>
        <translation>Xác định đường viền răng</translation>
    </message>
    <message>
        <source>Clip teeth</source>
        <translation>Cắt răng</translation>
    </message>
    <message>
        <source>Add cones</source>
        <translation>Thêm hình nón</translation>
    </message>
    <message>
        <source>Teeth segmentation</source>
        <translation>Phân đoạn răng</translation>
    </message>
    <message>
        <source>Change teeth contours</source>
        <translation>Thay đổi đường viền răng</translation>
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
        <translation>Các điểm lân cận cần di chuyển</translation>
    </message>
    <message>
        <source>Cone size</source>
        <translation>Kích thước hình nón</translation>
    </message>
    <message>
        <source>Cone rotation</source>
        <translation>Xoay hình nón</translation>
    </message>
    <message>
        <source>Select tooth:</source>
        <translation>Chọn răng:</translation>
    </message>
    <message>
        <source>current tooth </source>
        <translation>răng hiện tại </translation>
    </message>
    <message>
        <source>Create contour</source>
        <translation>Tạo đường viền</translation>
    </message>
    <message>
        <source>Remove contour</source>
        <translation>Xóa đường viền</translation>
    </message>
    <message>
        <source>Accept all contours</source>
        <translation>Chấp nhận tất cả đường viền</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Khay</translation>
    </message>
    <message>
        <source>Layout 1</source>
        <translation>Bố cục 1</translation>
    </message>
    <message>
        <source>Layout 2</source>
        <translation>Bố cục 2</translation>
    </message>
    <message>
        <source>Create layout from brackets on wire</source>
        <translation>Tạo bố cục từ mắc cài trên dây cung</translation>
    </message>
    <message>
        <source>Add intermediate position</source>
        <translation>Thêm vị trí trung gian</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Min deviation</source>
        <translation>Độ lệch tối thiểu</translation>
    </message>
    <message>
        <source>Max deviation</source>
        <translation>Độ lệch tối đa</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Calculate teeth distances</source>
        <translation>Tính khoảng cách răng</translation>
    </message>
    <message>
        <source>Max move per step</source>
        <translation>Di chuyển tối đa mỗi giai đoạn</translation>
    </message>
    <message>
        <source>Max rotation per step</source>
        <translation>Xoay tối đa mỗi giai đoạn</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Cả hai</translation>
    </message>
    <message>
        <source>Only upper jaw</source>
        <translation>Chỉ hàm trên</translation>
    </message>
    <message>
        <source>Only lower jaw</source>
        <translation>Chỉ hàm dưới</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Upload setup</source>
        <translation>Tải lên setup</translation>
    </message>
    <message>
        <source>Upload model to server</source>
        <translation>Tải mô hình lên máy chủ</translation>
    </message>
    <message>
        <source>Create layout from 3D arch</source>
        <translation>Tạo bố cục từ cung 3D</translation>
    </message>
    <message>
        <source>Create layout from arch</source>
        <translation>Tạo bố cục từ cung răng</translation>
    </message>
    <message>
        <source>Calculate tooth position from</source>
        <translation>Tính vị trí răng từ</translation>
    </message>
    <message>
        <source>measurements</source>
        <translation>số đo</translation>
    </message>
    <message>
        <source>long axis</source>
        <translation>trục dài</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Thêm attachment</translation>
    </message>
    <message>
        <source>Screw movement</source>
        <translation>Chuyển động xoắn</translation>
    </message>
    <message>
        <source>Show plane of rotatnion</source>
        <translation>Hiện mặt phẳng xoay</translation>
    </message>
    <message>
        <source>Show 3D arch</source>
        <translation>Hiện cung 3D</translation>
    </message>
    <message>
        <source>Show 3D arch in global scope</source>
        <translation>Hiện cung 3D trong phạm vi chung</translation>
    </message>
    <message>
        <source>Simulate soft tissue movement</source>
        <translation>Mô phỏng di chuyển mô mềm</translation>
    </message>
    <message>
        <source>Show stripping for all teeth</source>
        <translation>Hiện mài kẽ cho tất cả răng</translation>
    </message>
    <message>
        <source>Superimpose model</source>
        <translation>Chồng mô hình</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>Vị trí ban đầu</translation>
    </message>
    <message>
        <source>Final position</source>
        <translation>Vị trí cuối</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Sửa ảnh</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Di chuyển lên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Di chuyển xuống</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Dời sang trái</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Dời sang phải</translation>
    </message>
    <message>
        <source>Move forward</source>
        <translation>Dời ra trước</translation>
    </message>
    <message>
        <source>Move backward</source>
        <translation>Dời ra sau</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Tilt picture</source>
        <translation>Nghiêng ảnh</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
    <message>
        <source>Hide gingivae</source>
        <translation>Ẩn nướu</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Hiện mắc cài</translation>
    </message>
    <message>
        <source>Show arches</source>
        <translation>Hiện cung răng</translation>
    </message>
    <message>
        <source>Show brackets on wires</source>
        <translation>Hiện mắc cài trên dây cung</translation>
    </message>
    <message>
        <source>Show only selected tooth</source>
        <translation>Chỉ hiện răng đã chọn</translation>
    </message>
    <message>
        <source>Show occlusal plane</source>
        <translation>Hiện mặt phẳng khớp cắn</translation>
    </message>
    <message>
        <source>Show tooth contours</source>
        <translation>Hiện đường viền răng</translation>
    </message>
    <message>
        <source>Automatically update occlusion</source>
        <translation>Tự động cập nhật khớp cắn</translation>
    </message>
    <message>
        <source>Set center of resistance</source>
        <translation>Đặt tâm cản</translation>
    </message>
    <message>
        <source>Move COR vector</source>
        <translation>Di chuyển vectơ tâm cản</translation>
    </message>
    <message>
        <source>Detect collisions</source>
        <translation>Phát hiện va chạm</translation>
    </message>
    <message>
        <source>Cut teeth</source>
        <translation>Cắt răng</translation>
    </message>
    <message>
        <source>Disable attachments</source>
        <translation>Tắt attachment</translation>
    </message>
    <message>
        <source>Disable points of pressure</source>
        <translation>Tắt điểm tì</translation>
    </message>
    <message>
        <source>Disable other elements</source>
        <translation>Tắt các thành phần khác</translation>
    </message>
    <message>
        <source>Restrict movement to bone</source>
        <translation>Giới hạn di chuyển trong xương</translation>
    </message>
    <message>
        <source>Rename layout</source>
        <translation>Đổi tên bố cục</translation>
    </message>
    <message>
        <source>Remove layout</source>
        <translation>Xóa bố cục</translation>
    </message>
    <message>
        <source>Upper jaw</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>step</source>
        <translation>giai đoạn</translation>
    </message>
    <message>
        <source>Lower jaw</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Setup superimposition</source>
        <translation>Chồng hình setup</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Please calibrate picture first.</source>
        <translation>Vui lòng hiệu chuẩn ảnh trước.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message>
        <source>Right click to place point. Left mouse click over point and drag to move it.</source>
        <translation>Nhấp chuột phải để đặt điểm. Nhấp chuột trái vào điểm và kéo để di chuyển.</translation>
    </message>
    <message>
        <source>Zoom in and out using mouse wheel</source>
        <translation>Phóng to và thu nhỏ bằng con lăn chuột</translation>
    </message>
    <message>
        <source>Reset points</source>
        <translation>Đặt lại các điểm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only upper jaw : </source>
        <translation>Chỉ hàm trên : </translation>
    </message>
    <message>
        <source> steps</source>
        <translation> giai đoạn</translation>
    </message>
    <message>
        <source>Only lower jaw : </source>
        <translation>Chỉ hàm dưới : </translation>
    </message>
    <message>
        <source>Both : </source>
        <translation>Cả hai : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>No contours</source>
        <translation>Không có đường viền</translation>
    </message>
    <message>
        <source>Please define at least one contour</source>
        <translation>Vui lòng xác định ít nhất một đường viền</translation>
    </message>
    <message>
        <source>Contour creation failed</source>
        <translation>Tạo đường viền thất bại</translation>
    </message>
    <message>
        <source>Calculating setup distances</source>
        <translation>Đang tính khoảng cách setup</translation>
    </message>
    <message>
        <source>Teeth segmentation failed!</source>
        <translation>Phân đoạn răng thất bại!</translation>
    </message>
    <message>
        <source>Second maxilla</source>
        <translation>Hàm trên thứ hai</translation>
    </message>
    <message>
        <source>Second mandible</source>
        <translation>Hàm dưới thứ hai</translation>
    </message>
    <message>
        <source>No layout was made: the 3D arch has a place for none of the teeth. It is drawn through the teeth&apos;s measured widths and needs at least three measured teeth on each side of the midline.</source>
        <translation>Không tạo được bố cục: cung 3D không có vị trí cho răng nào. Cung được vẽ qua chiều rộng đã đo của các răng và cần ít nhất ba răng đã đo ở mỗi bên đường giữa.</translation>
    </message>
    <message>
        <source>Cancel segmentation</source>
        <translation>Hủy phân đoạn</translation>
    </message>
    <message>
        <source>Cancel the segmentation? The contours of all teeth will be discarded.</source>
        <translation>Hủy phân đoạn? Đường viền của tất cả các răng sẽ bị loại bỏ.</translation>
    </message>
    <message>
        <source>These teeth have no measured brackets; their aligner positions are measured on their own surface:
%1</source>
        <translation>Những răng này không có mắc cài đã đo; vị trí của chúng trên khay được đo trên bề mặt riêng của chúng:
%1</translation>
    </message>
    <message>
        <source>No contour could be traced from the points of: %1
Pick at least 4 points round the foot of each of these teeth (the upper ones in the previous step), or remove its contour.</source>
        <translation>Không thể tạo đường viền từ các điểm của: %1
Chọn ít nhất 4 điểm quanh cổ của mỗi răng này (răng trên ở bước trước), hoặc xóa đường viền của nó.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CracowTabWidget</name>
    <message>
        <source>Upper palate</source>
        <translation>Vòm miệng trên</translation>
    </message>
    <message>
        <source>Upper 3-3</source>
        <translation>Trên 3-3</translation>
    </message>
    <message>
        <source>Upper 6-6</source>
        <translation>Trên 6-6</translation>
    </message>
    <message>
        <source>Lower palate</source>
        <translation>Vòm miệng dưới</translation>
    </message>
    <message>
        <source>Lower 3-3</source>
        <translation>Dưới 3-3</translation>
    </message>
    <message>
        <source>Lower 6-6</source>
        <translation>Dưới 6-6</translation>
    </message>
    <message>
        <source>Upper reference</source>
        <translation>Tham chiếu trên</translation>
    </message>
    <message>
        <source>Lower reference</source>
        <translation>Tham chiếu dưới</translation>
    </message>
    <message>
        <source>Arch length upper</source>
        <translation>Chiều dài cung trên</translation>
    </message>
    <message>
        <source>Arch length lower</source>
        <translation>Chiều dài cung dưới</translation>
    </message>
    <message>
        <source>Width upper 6+6</source>
        <translation>Độ rộng trên 6+6</translation>
    </message>
    <message>
        <source>Width upper 3+3</source>
        <translation>Độ rộng trên 3+3</translation>
    </message>
    <message>
        <source>Upper length</source>
        <translation>Chiều dài trên</translation>
    </message>
    <message>
        <source>Width lower 6+6</source>
        <translation>Độ rộng dưới 6+6</translation>
    </message>
    <message>
        <source>Width lower 3+3</source>
        <translation>Độ rộng dưới 3+3</translation>
    </message>
    <message>
        <source>Lower length</source>
        <translation>Chiều dài dưới</translation>
    </message>
    <message>
        <source>S1:BEFORE</source>
        <translation>S1:TRƯỚC</translation>
    </message>
    <message>
        <source>S2:AFTER</source>
        <translation>S2:SAU</translation>
    </message>
    <message>
        <source>DIFF</source>
        <translation>HIỆU</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>Phantom teeth</source>
        <translation>Răng ảo</translation>
    </message>
    <message>
        <source>Set as value before setup</source>
        <translation>Đặt làm giá trị trước setup</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Thêm răng ảo</translation>
    </message>
    <message>
        <source>Choose phantom tooth</source>
        <translation>Chọn răng ảo</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CustomViewPaneMenu</name>
    <message>
        <source>Top</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Đặt ảnh</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Đặt ghi chú</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Đặt ghi chú mới nhất</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Đặt ghi chú cũ nhất</translation>
    </message>
    <message>
        <source>Set model</source>
        <translation>Đặt mô hình</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Chọn ghi chú</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutPreviewWindow</name>
    <message>
        <source>Cut preview</source>
        <translation>Xem trước mặt cắt</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::CutTeethFloatingWindow</name>
    <message>
        <source>Cut teeth</source>
        <translation>Cắt răng</translation>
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
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DBPatientStatusWidget</name>
    <message>
        <source>Patient status</source>
        <translation>Trạng thái bệnh nhân</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DICOMWidget</name>
    <message>
        <source>Create panoramic view</source>
        <translation>Tạo chế độ xem toàn cảnh</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Xóa điểm</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Thêm điểm phía trước</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Thêm điểm phía sau</translation>
    </message>
    <message>
        <source>Remove all points</source>
        <translation>Xóa tất cả điểm</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Set panoramic curve</source>
        <translation>Đặt đường cong toàn cảnh</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Dày:</translation>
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
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Làm nét</translation>
    </message>
    <message>
        <source>Panoramic curve</source>
        <translation>Đường cong toàn cảnh</translation>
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
        <translation>Thêm implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Thêm implant hàm dưới</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Thêm implant hàm trên</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Hoàn tất các điểm dây thần kinh</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DiagnosticWizard</name>
    <message>
        <source>Crossbite</source>
        <translation>Cắn chéo</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Nhô</translation>
    </message>
    <message>
        <source>Asymetry</source>
        <translation>Bất đối xứng</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Độ cắn phủ</translation>
    </message>
    <message>
        <source>Openbite</source>
        <translation>Cắn hở</translation>
    </message>
    <message>
        <source>Crossbite front/back</source>
        <translation>Cắn chéo trước/sau</translation>
    </message>
    <message>
        <source>Openbite front</source>
        <translation>Cắn hở phía trước</translation>
    </message>
    <message>
        <source>Present milk teeth</source>
        <translation>Còn răng sữa</translation>
    </message>
    <message>
        <source>Ectopic eruption</source>
        <translation>Mọc lạc chỗ</translation>
    </message>
    <message>
        <source>Additional teeth</source>
        <translation>Răng thừa</translation>
    </message>
    <message>
        <source>Delayed teeth eruption</source>
        <translation>Mọc răng chậm</translation>
    </message>
    <message>
        <source>Ankylosis milk molars</source>
        <translation>Dính khớp răng cối sữa</translation>
    </message>
    <message>
        <source>Diastema</source>
        <translation>Khe thưa</translation>
    </message>
    <message>
        <source>Transposition</source>
        <translation>Chuyển vị</translation>
    </message>
    <message>
        <source>Primary eruption disorder</source>
        <translation>Rối loạn mọc răng nguyên phát</translation>
    </message>
    <message>
        <source>Traumatic teeth displacement</source>
        <translation>Di lệch răng do chấn thương</translation>
    </message>
    <message>
        <source>Diagnosis made by:</source>
        <translation>Người chẩn đoán:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>If patient end growth</source>
        <translation>Nếu bệnh nhân đã hết tăng trưởng</translation>
    </message>
    <message>
        <source>Front-back</source>
        <translation>Trước-sau</translation>
    </message>
    <message>
        <source>Class I</source>
        <translation>Loại I</translation>
    </message>
    <message>
        <source>Class II, gr. 1</source>
        <translation>Loại II, tiểu loại 1</translation>
    </message>
    <message>
        <source>Class II, gr. 2</source>
        <translation>Loại II, tiểu loại 2</translation>
    </message>
    <message>
        <source>Class III</source>
        <translation>Loại III</translation>
    </message>
    <message>
        <source>skeletal</source>
        <translation>do xương</translation>
    </message>
    <message>
        <source>dental</source>
        <translation>do răng</translation>
    </message>
    <message>
        <source>Tranverse</source>
        <translation>Chiều ngang</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Chiều đứng</translation>
    </message>
    <message>
        <source>skeletal asymetry</source>
        <translation>bất đối xứng xương</translation>
    </message>
    <message>
        <source>dental asymetry</source>
        <translation>bất đối xứng răng</translation>
    </message>
    <message>
        <source>Lack of permanent teeth</source>
        <translation>Thiếu răng vĩnh viễn</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Crowding</source>
        <translation>Chen chúc</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>CÓ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>KHÔNG</translation>
    </message>
    <message>
        <source>Only brackets</source>
        <translation>Chỉ mắc cài</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Bổ sung</translation>
    </message>
    <message>
        <source>Board Bollard</source>
        <translation>Board Bollard</translation>
    </message>
    <message>
        <source>Obserwation</source>
        <translation>Theo dõi</translation>
    </message>
    <message>
        <source>Camouflage</source>
        <translation>Ngụy trang</translation>
    </message>
    <message>
        <source>Surgery</source>
        <translation>Phẫu thuật</translation>
    </message>
    <message>
        <source>Bite problems</source>
        <translation>Vấn đề khớp cắn</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Bệnh nhân</translation>
    </message>
    <message>
        <source>mature</source>
        <translation>người lớn</translation>
    </message>
    <message>
        <source>kid</source>
        <translation>trẻ em</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Lệch lạc</translation>
    </message>
    <message>
        <source>skeletal defect</source>
        <translation>lệch lạc xương</translation>
    </message>
    <message>
        <source>dental defect</source>
        <translation>lệch lạc răng</translation>
    </message>
    <message>
        <source>Additional disease</source>
        <translation>Bệnh kèm theo</translation>
    </message>
    <message>
        <source>Orthodontic treatment</source>
        <translation>Điều trị chỉnh nha</translation>
    </message>
    <message>
        <source>Additional devices</source>
        <translation>Khí cụ bổ sung</translation>
    </message>
    <message>
        <source>Treatment orto/perio/protet/implant</source>
        <translation>Điều trị chỉnh nha/nha chu/phục hình/implant</translation>
    </message>
    <message>
        <source>Necessary surgical treatment</source>
        <translation>Cần điều trị phẫu thuật</translation>
    </message>
    <message>
        <source>Orthodontic treatment (camouflage)</source>
        <translation>Điều trị chỉnh nha (ngụy trang)</translation>
    </message>
    <message>
        <source>Patient end growth</source>
        <translation>Bệnh nhân đã hết tăng trưởng</translation>
    </message>
    <message>
        <source>Add diseases (ex. perio, ssz, no many teeth, different) that require specialized treatment</source>
        <translation>Thêm các bệnh (vd. nha chu, khớp thái dương hàm, mất nhiều răng, khác) cần điều trị chuyên khoa</translation>
    </message>
    <message>
        <source>Add devices</source>
        <translation>Thêm khí cụ</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>Loại lệch lạc</translation>
    </message>
    <message>
        <source>Growth affect effects of treatment</source>
        <translation>Tăng trưởng ảnh hưởng đến hiệu quả điều trị</translation>
    </message>
    <message>
        <source>Necessary surgery</source>
        <translation>Cần phẫu thuật</translation>
    </message>
    <message>
        <source>Orthodontic TreatmentAddDevices (camouflage)</source>
        <translation>Điều trị chỉnh nha, khí cụ bổ sung (ngụy trang)</translation>
    </message>
    <message>
        <source>Orthopedic treatments / functional necessary</source>
        <translation>Cần điều trị chỉnh hình / chức năng</translation>
    </message>
    <message>
        <source>Growth makes it difficult to treatment</source>
        <translation>Tăng trưởng gây khó khăn cho điều trị</translation>
    </message>
    <message>
        <source>Initial / limited treatment recommended</source>
        <translation>Khuyến nghị điều trị ban đầu / giới hạn</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment</source>
        <translation>Theo dõi, sau đó điều trị chỉnh nha</translation>
    </message>
    <message>
        <source>Observation then orthodontic treatment (possibly camouflage)</source>
        <translation>Theo dõi, sau đó điều trị chỉnh nha (có thể ngụy trang)</translation>
    </message>
    <message>
        <source>Narrow jaw</source>
        <translation>Hàm hẹp</translation>
    </message>
    <message>
        <source>Defects class 3</source>
        <translation>Lệch lạc loại 3</translation>
    </message>
    <message>
        <source>Defects class 2</source>
        <translation>Lệch lạc loại 2</translation>
    </message>
    <message>
        <source>Overbite/short face, Openbite/long face</source>
        <translation>Cắn sâu/mặt ngắn, cắn hở/mặt dài</translation>
    </message>
    <message>
        <source>Necessary orthopedic effect</source>
        <translation>Cần hiệu quả chỉnh hình</translation>
    </message>
    <message>
        <source>Patient age</source>
        <translation>Tuổi bệnh nhân</translation>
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
        <translation>Tuổi: &lt;11</translation>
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
        <translation>Tuổi: 11-15</translation>
    </message>
    <message>
        <source>Hyrax</source>
        <translation>Hyrax</translation>
    </message>
    <message>
        <source>Palatal implants</source>
        <translation>Implant vòm miệng</translation>
    </message>
    <message>
        <source>Age: &gt; 15</source>
        <translation>Tuổi: &gt; 15</translation>
    </message>
    <message>
        <source>SARPE</source>
        <translation>SARPE</translation>
    </message>
    <message>
        <source>Age is not essential</source>
        <translation>Tuổi không quan trọng</translation>
    </message>
    <message>
        <source>Patient during puberty</source>
        <translation>Bệnh nhân đang dậy thì</translation>
    </message>
    <message>
        <source>Puberty was</source>
        <translation>Đã dậy thì</translation>
    </message>
    <message>
        <source>Camuflage posible?</source>
        <translation>Có thể ngụy trang?</translation>
    </message>
    <message>
        <source>No orthopedic effect</source>
        <translation>Không có hiệu quả chỉnh hình</translation>
    </message>
    <message>
        <source>Correction of anterior crossbite</source>
        <translation>Sửa cắn chéo phía trước</translation>
    </message>
    <message>
        <source>Defect concerns:</source>
        <translation>Lệch lạc liên quan đến:</translation>
    </message>
    <message>
        <source>Mx</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation>HD</translation>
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
        <translation>Tuổi &lt; 10</translation>
    </message>
    <message>
        <source>Face mask</source>
        <translation>Mặt nạ kéo hàm</translation>
    </message>
    <message>
        <source>Age &gt; 10</source>
        <translation>Tuổi &gt; 10</translation>
    </message>
    <message>
        <source>Does anyone in the family had a similar defect?</source>
        <translation>Trong gia đình có ai từng có lệch lạc tương tự không?</translation>
    </message>
    <message>
        <source>Had</source>
        <translation>Đã có</translation>
    </message>
    <message>
        <source>Patient before or on begining puberty?</source>
        <translation>Bệnh nhân trước hoặc ở đầu tuổi dậy thì?</translation>
    </message>
    <message>
        <source>DIAGNOSIS</source>
        <translation>CHẨN ĐOÁN</translation>
    </message>
    <message>
        <source>TREAT</source>
        <translation>ĐIỀU TRỊ</translation>
    </message>
    <message>
        <source>NO Treat</source>
        <translation>KHÔNG điều trị</translation>
    </message>
    <message>
        <source>NO Treat device</source>
        <translation>KHÔNG điều trị, khí cụ</translation>
    </message>
    <message>
        <source>NO Treat temporary</source>
        <translation>KHÔNG điều trị, tạm thời</translation>
    </message>
    <message>
        <source>DIAGNOSIS - camuflage treatment</source>
        <translation>CHẨN ĐOÁN - điều trị ngụy trang</translation>
    </message>
    <message>
        <source>DIAGNOSIS - surgery</source>
        <translation>CHẨN ĐOÁN - phẫu thuật</translation>
    </message>
    <message>
        <source>DIAGNOSIS - wait for puberty</source>
        <translation>CHẨN ĐOÁN - chờ đến tuổi dậy thì</translation>
    </message>
    <message>
        <source>DIAGNOSIS - Adjust the position of the incisors and wait for puberty</source>
        <translation>CHẨN ĐOÁN - chỉnh vị trí răng cửa và chờ đến tuổi dậy thì</translation>
    </message>
    <message>
        <source>DIAGNOSIS - cure to correct anterior crossbite</source>
        <translation>CHẨN ĐOÁN - điều trị sửa cắn chéo phía trước</translation>
    </message>
    <message>
        <source>Treat</source>
        <translation>Điều trị</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Vấn đề</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Tuổi</translation>
    </message>
    <message>
        <source>Mature</source>
        <translation>Người lớn</translation>
    </message>
    <message>
        <source>No treat</source>
        <translation>Không điều trị</translation>
    </message>
    <message>
        <source>Kid</source>
        <translation>Trẻ em</translation>
    </message>
    <message>
        <source>End growth</source>
        <translation>Hết tăng trưởng</translation>
    </message>
    <message>
        <source>Add diseases</source>
        <translation>Thêm bệnh</translation>
    </message>
    <message>
        <source>Treatment effectivnes</source>
        <translation>Hiệu quả điều trị</translation>
    </message>
    <message>
        <source>Ortophedic treatment</source>
        <translation>Điều trị chỉnh hình</translation>
    </message>
    <message>
        <source>Growth problem</source>
        <translation>Vấn đề tăng trưởng</translation>
    </message>
    <message>
        <source>Pre treatment</source>
        <translation>Điều trị trước</translation>
    </message>
    <message>
        <source>Observation treatment</source>
        <translation>Theo dõi</translation>
    </message>
    <message>
        <source>Age &lt; 11</source>
        <translation>Tuổi &lt; 11</translation>
    </message>
    <message>
        <source>Age 11-15</source>
        <translation>Tuổi 11-15</translation>
    </message>
    <message>
        <source>Age &gt; 15</source>
        <translation>Tuổi &gt; 15</translation>
    </message>
    <message>
        <source>Class 2</source>
        <translation>Loại 2</translation>
    </message>
    <message>
        <source>During puberty</source>
        <translation>Trong tuổi dậy thì</translation>
    </message>
    <message>
        <source>Was prubery</source>
        <translation>Đã dậy thì</translation>
    </message>
    <message>
        <source>Camuflage</source>
        <translation>Ngụy trang</translation>
    </message>
    <message>
        <source>Class 3</source>
        <translation>Loại 3</translation>
    </message>
    <message>
        <source>Mx or Mn</source>
        <translation>HT hoặc HD</translation>
    </message>
    <message>
        <source>Is defect in family</source>
        <translation>Lệch lạc trong gia đình?</translation>
    </message>
    <message>
        <source>Defect in family</source>
        <translation>Lệch lạc trong gia đình</translation>
    </message>
    <message>
        <source>No defect in family</source>
        <translation>Không có lệch lạc trong gia đình</translation>
    </message>
    <message>
        <source>Shortface / longface</source>
        <translation>Mặt ngắn / mặt dài</translation>
    </message>
    <message>
        <source>Treat </source>
        <translation>Điều trị </translation>
    </message>
    <message>
        <source>Puberty</source>
        <translation>Dậy thì</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DoctorInterviewWizard</name>
    <message>
        <source>1. Speech</source>
        <translation>1. Phát âm</translation>
    </message>
    <message>
        <source>Speech correct</source>
        <translation>Phát âm đúng</translation>
    </message>
    <message>
        <source>Spech i	ncorrect</source>
        <translation>Phát âm sai</translation>
    </message>
    <message>
        <source>2. Face proportion</source>
        <translation>2. Tỷ lệ khuôn mặt</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Đúng</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Sai</translation>
    </message>
    <message>
        <source>3. Gingival smile</source>
        <translation>3. Cười hở lợi</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>CÓ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>KHÔNG</translation>
    </message>
    <message>
        <source>4. During smile are lip excessively covers the upper incisors?</source>
        <translation>4. Khi cười, môi có che quá nhiều răng cửa trên không?</translation>
    </message>
    <message>
        <source>5. Black corridors</source>
        <translation>5. Hành lang tối</translation>
    </message>
    <message>
        <source>6. Mandible motion range</source>
        <translation>6. Biên độ vận động hàm dưới</translation>
    </message>
    <message>
        <source>In norm</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Hạn chế</translation>
    </message>
    <message>
        <source>7. Proportions of teeth</source>
        <translation>7. Tỷ lệ răng</translation>
    </message>
    <message>
        <source>8. Gingiva construction</source>
        <translation>8. Cấu trúc nướu</translation>
    </message>
    <message>
        <source>Gingiva correct</source>
        <translation>Nướu bình thường</translation>
    </message>
    <message>
        <source>Gingiva incorrect</source>
        <translation>Nướu không bình thường</translation>
    </message>
    <message>
        <source>9. Oral hygiene</source>
        <translation>9. Vệ sinh răng miệng</translation>
    </message>
    <message>
        <source>1 - bad</source>
        <translation>1 - kém</translation>
    </message>
    <message>
        <source>5 - good</source>
        <translation>5 - tốt</translation>
    </message>
    <message>
        <source>10. Is required professional hygienisation?</source>
        <translation>10. Có cần vệ sinh chuyên nghiệp không?</translation>
    </message>
    <message>
        <source>11. Necessary medical treatment</source>
        <translation>11. Điều trị cần thiết</translation>
    </message>
    <message>
        <source>Gingivitis</source>
        <translation>Viêm nướu</translation>
    </message>
    <message>
        <source>Periodontitis</source>
        <translation>Viêm nha chu</translation>
    </message>
    <message>
        <source>13. Other notes?</source>
        <translation>13. Ghi chú khác?</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Khám lâm sàng</translation>
    </message>
    <message>
        <source>4. During smile</source>
        <translation>4. Khi cười</translation>
    </message>
    <message>
        <source>10. Professional hygienisation</source>
        <translation>10. Vệ sinh chuyên nghiệp</translation>
    </message>
    <message>
        <source>12. Inflammations</source>
        <translation>12. Viêm</translation>
    </message>
    <message>
        <source>13. Other notes</source>
        <translation>13. Ghi chú khác</translation>
    </message>
    <message>
        <source>14. RTG</source>
        <translation>14. X-quang</translation>
    </message>
    <message>
        <source>12. Inflammation</source>
        <translation>12. Viêm</translation>
    </message>
    <message>
        <source>Pantomogram</source>
        <translation>Phim toàn cảnh</translation>
    </message>
    <message>
        <source>Cephalogram</source>
        <translation>Phim sọ nghiêng</translation>
    </message>
    <message>
        <source>Teeth RTG</source>
        <translation>X-quang răng</translation>
    </message>
    <message>
        <source>Temporomandibular joints</source>
        <translation>Khớp thái dương hàm</translation>
    </message>
    <message>
        <source>In close</source>
        <translation>Khi ngậm</translation>
    </message>
    <message>
        <source>In open</source>
        <translation>Khi há</translation>
    </message>
    <message>
        <source>Volumetric tomography</source>
        <translation>Chụp cắt lớp thể tích</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Khác</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideDialog</name>
    <message>
        <source>Drill Guide</source>
        <translation>Máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>I have created panoramic curve</source>
        <translation>Tôi đã tạo đường cong toàn cảnh</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Tên bệnh nhân</translation>
    </message>
    <message>
        <source>Patient info</source>
        <translation>Thông tin bệnh nhân</translation>
    </message>
    <message>
        <source>Maxilla implants</source>
        <translation>Implant hàm trên</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DrillGuideTabWidget</name>
    <message>
        <source>Pick drill guide region points</source>
        <translation>Chọn các điểm vùng máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Create drill guide</source>
        <translation>Tạo máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Độ lệch</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Độ dày</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Inverse direction</source>
        <translation>Đảo hướng</translation>
    </message>
    <message>
        <source>Add sleeves</source>
        <translation>Thêm ống dẫn</translation>
    </message>
    <message>
        <source>Fill the entire drill guide region</source>
        <translation>Lấp đầy toàn bộ vùng máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Tool diameter</source>
        <translation>Đường kính dụng cụ</translation>
    </message>
    <message>
        <source>Height to stopper</source>
        <translation>Chiều cao tới chặn</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Hiện implant</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Hiện abutment</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Hiện phần chèn</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Hiện ống dẫn</translation>
    </message>
    <message>
        <source>We have noticed that:</source>
        <translation>Chúng tôi nhận thấy:</translation>
    </message>
    <message>
        <source>Nerves are not created</source>
        <translation>Chưa tạo dây thần kinh</translation>
    </message>
    <message>
        <source>Nerves are hidden</source>
        <translation>Dây thần kinh đang bị ẩn</translation>
    </message>
    <message>
        <source>Implants are hidden</source>
        <translation>Implant đang bị ẩn</translation>
    </message>
    <message>
        <source>Do you still want to create drill guide ?</source>
        <translation>Bạn vẫn muốn tạo máng hướng dẫn khoan?</translation>
    </message>
    <message>
        <source>Checking safety zones</source>
        <translation>Đang kiểm tra vùng an toàn</translation>
    </message>
    <message>
        <source>Please check distance between</source>
        <translation>Vui lòng kiểm tra khoảng cách giữa</translation>
    </message>
    <message>
        <source>and</source>
        <translation>và</translation>
    </message>
    <message>
        <source>There was a problem during creation of some parts of drill guide</source>
        <translation>Đã xảy ra sự cố khi tạo một số phần của máng hướng dẫn khoan</translation>
    </message>
    <message>
        <source>Error during creation of drill guide</source>
        <translation>Lỗi khi tạo máng hướng dẫn khoan</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::DynamicInterviewWidget</name>
    <message>
        <source>Interview - READONLY</source>
        <translation>Phỏng vấn - CHỈ ĐỌC</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Phỏng vấn</translation>
    </message>
    <message>
        <source>Interview date:</source>
        <translation>Ngày phỏng vấn:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ExportCephalometryDialog</name>
    <message>
        <source>Export cephalometry</source>
        <translation>Xuất phim đo sọ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FTPManagementDialog</name>
    <message>
        <source>FTP Management</source>
        <translation>Quản lý FTP</translation>
    </message>
    <message>
        <source>FTP Tools</source>
        <translation>Công cụ FTP</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID khách hàng</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Mã vạch</translation>
    </message>
    <message>
        <source>Refresh main directory</source>
        <translation>Làm mới thư mục chính</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Đã sửa đổi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>BLOCKED for client</source>
        <translation>ĐÃ KHÓA đối với khách hàng</translation>
    </message>
    <message>
        <source>Sent to client for checking</source>
        <translation>Đã gửi cho khách hàng kiểm tra</translation>
    </message>
    <message>
        <source>Sent by client</source>
        <translation>Khách hàng đã gửi</translation>
    </message>
    <message>
        <source>Accepted by client</source>
        <translation>Khách hàng đã chấp nhận</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Đang tải xuống mô hình</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Tạo thư mục</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Block model file</source>
        <translation>Khóa tệp mô hình</translation>
    </message>
    <message>
        <source>Block and download model file</source>
        <translation>Khóa và tải xuống tệp mô hình</translation>
    </message>
    <message>
        <source>Unblock selected model file</source>
        <translation>Mở khóa tệp mô hình đã chọn</translation>
    </message>
    <message>
        <source>Delete this file</source>
        <translation>Xóa tệp này</translation>
    </message>
    <message>
        <source>Directory creation</source>
        <translation>Tạo thư mục</translation>
    </message>
    <message>
        <source>Directory name: </source>
        <translation>Tên thư mục: </translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Lưu tệp thành</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>Xóa tệp</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from the server?</source>
        <translation>Xóa &quot;%1&quot; khỏi máy chủ?</translation>
    </message>
    <message>
        <source>Open model</source>
        <translation>Mở mô hình</translation>
    </message>
    <message>
        <source>Do you want to open downloaded model?</source>
        <translation>Bạn có muốn mở mô hình đã tải xuống?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FilterTabWidget</name>
    <message>
        <source>Minimum value</source>
        <translation>Giá trị nhỏ nhất</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Giá trị lớn nhất</translation>
    </message>
    <message>
        <source>Predefined</source>
        <translation>Định sẵn</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Độ tương phản</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>Threshold values</source>
        <translation>Giá trị ngưỡng</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>Create 3D object</source>
        <translation>Tạo đối tượng 3D</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Rất cao</translation>
    </message>
    <message>
        <source>Very high (3D printer only)</source>
        <translation>Rất cao (chỉ cho máy in 3D)</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Soft tissue</source>
        <translation>Mô mềm</translation>
    </message>
    <message>
        <source>Bones</source>
        <translation>Xương</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Create mask</source>
        <translation>Tạo mặt nạ</translation>
    </message>
    <message>
        <source>Create empty mask</source>
        <translation>Tạo mặt nạ trống</translation>
    </message>
    <message>
        <source>Add mask point</source>
        <translation>Thêm điểm mặt nạ</translation>
    </message>
    <message>
        <source>Remove mask point</source>
        <translation>Xóa điểm mặt nạ</translation>
    </message>
    <message>
        <source>Change mask name</source>
        <translation>Đổi tên mặt nạ</translation>
    </message>
    <message>
        <source>Change mask color</source>
        <translation>Đổi màu mặt nạ</translation>
    </message>
    <message>
        <source>Remove mask</source>
        <translation>Xóa mặt nạ</translation>
    </message>
    <message>
        <source>Creating 3D object error</source>
        <translation>Lỗi tạo đối tượng 3D</translation>
    </message>
    <message>
        <source>Not enough memory. Do you want to clear undo history and try again ?</source>
        <translation>Không đủ bộ nhớ. Bạn có muốn xóa lịch sử hoàn tác và thử lại?</translation>
    </message>
    <message>
        <source>Not enough memory. Try to use lower quality settings.</source>
        <translation>Không đủ bộ nhớ. Hãy thử cài đặt chất lượng thấp hơn.</translation>
    </message>
    <message>
        <source>Creating the 3D object failed.</source>
        <translation>Tạo đối tượng 3D thất bại.</translation>
    </message>
    <message>
        <source>Volume range </source>
        <translation>Phạm vi thể tích </translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::FindBestOcclustionWidget</name>
    <message>
        <source>Calculate</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>Find best occlusion tool</source>
        <translation>Công cụ khớp cắn tốt nhất</translation>
    </message>
    <message>
        <source>Find best occlusion for object</source>
        <translation>Tìm khớp cắn tốt nhất cho đối tượng</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Đối tượng</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tịnh tiến</translation>
    </message>
    <message>
        <source>Use rotation for calculations</source>
        <translation>Dùng phép xoay trong tính toán</translation>
    </message>
    <message>
        <source>Use translation for calculations</source>
        <translation>Dùng phép tịnh tiến trong tính toán</translation>
    </message>
    <message>
        <source>X-axis rotation</source>
        <translation>Xoay quanh trục X</translation>
    </message>
    <message>
        <source>X-axis translation</source>
        <translation>Tịnh tiến theo trục X</translation>
    </message>
    <message>
        <source>Y-axis rotation</source>
        <translation>Xoay quanh trục Y</translation>
    </message>
    <message>
        <source>Y-axis translation</source>
        <translation>Tịnh tiến theo trục Y</translation>
    </message>
    <message>
        <source>Z-axis rotation</source>
        <translation>Xoay quanh trục Z</translation>
    </message>
    <message>
        <source>Z-axis translation</source>
        <translation>Tịnh tiến theo trục Z</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Số bước</translation>
    </message>
    <message>
        <source>Step size (degrees)</source>
        <translation>Kích thước bước (độ)</translation>
    </message>
    <message>
        <source>Step size (mm)</source>
        <translation>Kích thước bước (mm)</translation>
    </message>
    <message>
        <source>Required calculation steps: %1 </source>
        <translation>Số bước tính cần thiết: %1 </translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GLWidget</name>
    <message>
        <source>Set model</source>
        <translation>Đặt mô hình</translation>
    </message>
    <message>
        <source>Set note</source>
        <translation>Đặt ghi chú</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>Pick note</source>
        <translation>Chọn ghi chú</translation>
    </message>
    <message>
        <source>Set minimum tooth distance</source>
        <translation>Đặt khoảng cách răng tối thiểu</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Khoảng cách:</translation>
    </message>
    <message>
        <source>Set tooth distal stripping (-)</source>
        <translation>Đặt mài kẽ phía xa của răng (-)</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping (-)</source>
        <translation>Đặt mài kẽ phía gần của răng (-)</translation>
    </message>
    <message>
        <source>Stripping:</source>
        <translation>Mài kẽ:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>CTRL - translate</source>
        <translation>CTRL - tịnh tiến</translation>
    </message>
    <message>
        <source>SHIFT - rotation</source>
        <translation>SHIFT - xoay</translation>
    </message>
    <message>
        <source>CTRL + SHIFT - rotation around long axis</source>
        <translation>CTRL + SHIFT - xoay quanh trục dài</translation>
    </message>
    <message>
        <source>ALT + M.WHEEL - slow movement</source>
        <translation>ALT + CON LĂN - di chuyển chậm</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Set minimal tooth distance</source>
        <translation>Đặt khoảng cách răng tối thiểu</translation>
    </message>
    <message>
        <source>Set newest note</source>
        <translation>Đặt ghi chú mới nhất</translation>
    </message>
    <message>
        <source>Set oldest note</source>
        <translation>Đặt ghi chú cũ nhất</translation>
    </message>
    <message>
        <source>Set picture</source>
        <translation>Đặt ảnh</translation>
    </message>
    <message>
        <source>Set tooth distal stripping</source>
        <translation>Đặt mài kẽ phía xa của răng</translation>
    </message>
    <message>
        <source>Set tooth mesial stripping</source>
        <translation>Đặt mài kẽ phía gần của răng</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Trên</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GridTabWidget</name>
    <message>
        <source>XY-plane grid</source>
        <translation>Lưới mặt phẳng XY</translation>
    </message>
    <message>
        <source>YZ-plane grid</source>
        <translation>Lưới mặt phẳng YZ</translation>
    </message>
    <message>
        <source>ZX-plane grid</source>
        <translation>Lưới mặt phẳng ZX</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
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
        <translation>Tên</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Họ</translation>
    </message>
    <message>
        <source>PESEL</source>
        <translation>Số định danh cá nhân</translation>
    </message>
    <message>
        <source>ID Card type</source>
        <translation>Loại giấy tờ tùy thân</translation>
    </message>
    <message>
        <source>ID Card number</source>
        <translation>Số giấy tờ tùy thân</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Điện thoại</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Thoát không lưu</translation>
    </message>
    <message>
        <source>Edit guardian</source>
        <translation>Sửa người giám hộ</translation>
    </message>
    <message>
        <source>Add new guardian</source>
        <translation>Thêm người giám hộ mới</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Xác nhận thoát</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Bạn có chắc muốn thoát mà không lưu?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuardianFormDialog</name>
    <message>
        <source>First name: </source>
        <translation>Tên: </translation>
    </message>
    <message>
        <source>Last name: </source>
        <translation>Họ: </translation>
    </message>
    <message>
        <source>PESEL: </source>
        <translation>Số định danh cá nhân: </translation>
    </message>
    <message>
        <source>Identity card</source>
        <translation>Căn cước công dân</translation>
    </message>
    <message>
        <source>Driver licence</source>
        <translation>Giấy phép lái xe</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Hộ chiếu</translation>
    </message>
    <message>
        <source>Different</source>
        <comment>Inny rodzaj dokumentu</comment>
        <translation>Khác</translation>
    </message>
    <message>
        <source>ID Card type: </source>
        <translation>Loại giấy tờ tùy thân: </translation>
    </message>
    <message>
        <source>What type?: </source>
        <translation>Loại nào?: </translation>
    </message>
    <message>
        <source>ID Card number: </source>
        <translation>Số giấy tờ tùy thân: </translation>
    </message>
    <message>
        <source>Phone number: </source>
        <translation>Số điện thoại: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Fill form</source>
        <translation>Điền biểu mẫu</translation>
    </message>
    <message>
        <source>Please fill required fields</source>
        <translation>Vui lòng điền các trường bắt buộc</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Lỗi e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail không đúng. Vui lòng kiểm tra và nhập lại</translation>
    </message>
    <message>
        <source>Field left empty</source>
        <translation>Trường để trống</translation>
    </message>
    <message>
        <source>Do you want add guradian without email?</source>
        <translation>Bạn có muốn thêm người giám hộ mà không có e-mail?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::GuideTabWidget</name>
    <message>
        <source>1. Import DICOM files</source>
        <translation>1. Nhập tệp DICOM</translation>
    </message>
    <message>
        <source>2. Bone filters</source>
        <translation>2. Bộ lọc xương</translation>
    </message>
    <message>
        <source>3. Global coordinate system</source>
        <translation>3. Hệ tọa độ chung</translation>
    </message>
    <message>
        <source>4. Zelk model</source>
        <translation>4. Mô hình Zelk</translation>
    </message>
    <message>
        <source>5. Superimposition</source>
        <translation>5. Chồng hình</translation>
    </message>
    <message>
        <source>6. Create 3D objects</source>
        <translation>6. Tạo đối tượng 3D</translation>
    </message>
    <message>
        <source>7. Surgery</source>
        <translation>7. Phẫu thuật</translation>
    </message>
    <message>
        <source>8. Movements</source>
        <translation>8. Di chuyển</translation>
    </message>
    <message>
        <source>9. Wafer</source>
        <translation>9. Máng phẫu thuật</translation>
    </message>
    <message>
        <source>Import DICOM files</source>
        <translation>Nhập tệp DICOM</translation>
    </message>
    <message>
        <source>Open Zelk model</source>
        <translation>Mở mô hình Zelk</translation>
    </message>
    <message>
        <source>Remove bases</source>
        <translation>Xóa đế</translation>
    </message>
    <message>
        <source>Remove invisible (cut) objects</source>
        <translation>Xóa các đối tượng ẩn (đã cắt)</translation>
    </message>
    <message>
        <source>Show Maxilla</source>
        <translation>Hiện hàm trên</translation>
    </message>
    <message>
        <source>Show Mandible</source>
        <translation>Hiện hàm dưới</translation>
    </message>
    <message>
        <source>Split object</source>
        <translation>Tách đối tượng</translation>
    </message>
    <message>
        <source>Oclussion</source>
        <translation>Khớp cắn</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::HowAddNewModelDialog</name>
    <message>
        <source>Add only 3D model</source>
        <translation>Chỉ thêm mô hình 3D</translation>
    </message>
    <message>
        <source>Merge it another model</source>
        <translation>Gộp với mô hình khác</translation>
    </message>
    <message>
        <source>How to add a new model?</source>
        <translation>Làm thế nào để thêm mô hình mới?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageChoiceWindow</name>
    <message>
        <source>Choose picture</source>
        <translation>Chọn ảnh</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImageWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Thay đổi độ dày</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Độ dày:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Show density value</source>
        <translation>Hiện giá trị mật độ</translation>
    </message>
    <message>
        <source>Set sharpen factor</source>
        <translation>Đặt hệ số làm nét</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantReplaceDialog</name>
    <message>
        <source>Replace implant</source>
        <translation>Thay thế implant</translation>
    </message>
    <message>
        <source>Repalce with</source>
        <translation>Thay bằng</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorDialog</name>
    <message>
        <source>Implant creator</source>
        <translation>Trình tạo implant</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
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
        <translation>Phần chèn</translation>
    </message>
    <message>
        <source>Show all layers</source>
        <translation>Hiện tất cả các lớp</translation>
    </message>
    <message>
        <source>Implant layer</source>
        <translation>Lớp implant</translation>
    </message>
    <message>
        <source>Number of segments</source>
        <translation>Số đoạn</translation>
    </message>
    <message>
        <source>Bone level offset</source>
        <translation>Độ lệch mức xương</translation>
    </message>
    <message>
        <source>Layer offset</source>
        <translation>Độ lệch lớp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Please enter the name of the producer.
</source>
        <translation>Vui lòng nhập tên nhà sản xuất.
</translation>
    </message>
    <message>
        <source>Please enter the name of the line.
</source>
        <translation>Vui lòng nhập tên dòng sản phẩm.
</translation>
    </message>
    <message>
        <source>Please enter the name of the implant.
</source>
        <translation>Vui lòng nhập tên implant.
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Implant &apos;%1 - %2 - %3&apos; is already in the Implants Library!
Please change the name of the implant.</source>
        <translation>Implant &apos;%1 - %2 - %3&apos; đã có trong thư viện implant!
Vui lòng đổi tên implant.</translation>
    </message>
    <message>
        <source>Implant must have at least one segment.
</source>
        <translation>Implant phải có ít nhất một đoạn.
</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsCreatorRenderAreaWidget</name>
    <message>
        <source>Diameter</source>
        <translation>Đường kính</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>[deg]</source>
        <translation>[độ]</translation>
    </message>
    <message>
        <source>Implant draw</source>
        <translation>Bản vẽ implant</translation>
    </message>
    <message>
        <source>Total height</source>
        <translation>Tổng chiều cao</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsLibraryDialog</name>
    <message>
        <source>Implants library</source>
        <translation>Thư viện implant</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Chiều dài</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Trên</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Implant</source>
        <translation>Implant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Phần chèn</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Create new implant</source>
        <translation>Tạo implant mới</translation>
    </message>
    <message>
        <source>Edit implant</source>
        <translation>Sửa implant</translation>
    </message>
    <message>
        <source>Remove implant</source>
        <translation>Gỡ implant</translation>
    </message>
    <message>
        <source>Import library</source>
        <translation>Nhập thư viện</translation>
    </message>
    <message>
        <source>Export library</source>
        <translation>Xuất thư viện</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use implant</source>
        <translation>Dùng implant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Wax-up</source>
        <translation>Wax-up</translation>
    </message>
    <message>
        <source>Add wax-up</source>
        <translation>Thêm wax-up</translation>
    </message>
    <message>
        <source>The implants library could not be saved.</source>
        <translation>Không lưu được thư viện implant.</translation>
    </message>
    <message>
        <source>Are you sure to remove selected implant ?</source>
        <translation>Bạn có chắc muốn xóa implant đã chọn?</translation>
    </message>
    <message>
        <source>Export implants library</source>
        <translation>Xuất thư viện implant</translation>
    </message>
    <message>
        <source>Export only selected implants [Yes] or export all implants [No] ?</source>
        <translation>Chỉ xuất các implant đã chọn [Có] hay xuất tất cả implant [Không]?</translation>
    </message>
    <message>
        <source>Implants library (*.il)</source>
        <translation>Thư viện implant (*.il)</translation>
    </message>
    <message>
        <source>The implants library could not be written to %1.</source>
        <translation>Không ghi được thư viện implant vào %1.</translation>
    </message>
    <message>
        <source>Import finished succesfully</source>
        <translation>Nhập thành công</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.</source>
        <translation>Đã nhập %1 implant. Bỏ qua %2 implant. Ghi đè %3 implant.</translation>
    </message>
    <message>
        <source>Implants library (*.il);;Implants library (*.xml)</source>
        <translation>Thư viện implant (*.il);;Thư viện implant (*.xml)</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Lỗi nhập</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Lỗi khi nhập thư viện</translation>
    </message>
    <message>
        <source>Implant import</source>
        <translation>Nhập implant</translation>
    </message>
    <message>
        <source>Found %1 implants ready to import</source>
        <translation>Đã tìm thấy %1 implant sẵn sàng để nhập</translation>
    </message>
    <message>
        <source>Imported %1 implants. Skiped %2 implants. Overwritten %3 implants.
%4 of %5 files could not be imported: %6</source>
        <translation>Đã nhập %1 implant. Bỏ qua %2 implant. Ghi đè %3 implant.
Không nhập được %4 trên %5 tệp: %6</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImplantsTabWidget</name>
    <message>
        <source>Locked</source>
        <translation>Đã khóa</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Đã mở khóa</translation>
    </message>
    <message>
        <source>THIS DATA IS PROVIDED &quot;AS IS&quot; AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR MERCHANTABILITY. STATEMENTS WHICH THE SELLER&apos;S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE THE DATA.

THIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA &quot;WITH ALL ITS FAULTS&quot;. THE USER MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM</source>
        <translation>DỮ LIỆU NÀY ĐƯỢC CUNG CẤP &quot;NGUYÊN TRẠNG&quot; VÀ KHÔNG CÓ BẤT KỲ BẢO ĐẢM NÀO VỀ HIỆU NĂNG, ĐỘ CHÍNH XÁC HAY KHẢ NĂNG THƯƠNG MẠI. CÁC TUYÊN BỐ MÀ NHÂN VIÊN BÁN HÀNG CÓ THỂ ĐÃ ĐƯA RA VỀ DỮ LIỆU KHÔNG PHẢI LÀ BẢO ĐẢM VÀ NGƯỜI DÙNG KHÔNG ĐƯỢC DỰA VÀO CHÚNG KHI QUYẾT ĐỊNH CÓ SỬ DỤNG DỮ LIỆU HAY KHÔNG.

DỮ LIỆU NÀY ĐƯỢC CUNG CẤP MÀ KHÔNG CÓ BẤT KỲ BẢO ĐẢM RÕ RÀNG HAY NGỤ Ý NÀO. DO SỰ ĐA DẠNG CỦA ĐIỀU KIỆN VÀ PHẦN CỨNG MÀ DỮ LIỆU CÓ THỂ ĐƯỢC SỬ DỤNG, KHÔNG CÓ BẢO ĐẢM NÀO VỀ SỰ PHÙ HỢP CHO MỘT MỤC ĐÍCH CỤ THỂ. NGƯỜI DÙNG NÊN KIỂM TRA KỸ DỮ LIỆU TRƯỚC KHI DỰA VÀO CHÚNG. NGƯỜI DÙNG CHẤP NHẬN DỮ LIỆU &quot;VỚI MỌI KHIẾM KHUYẾT&quot;. NGƯỜI DÙNG CHỊU TOÀN BỘ RỦI RO KHI SỬ DỤNG CHƯƠNG TRÌNH</translation>
    </message>
    <message>
        <source>Show implants</source>
        <translation>Hiện implant</translation>
    </message>
    <message>
        <source>Show abutments</source>
        <translation>Hiện abutment</translation>
    </message>
    <message>
        <source>Show inserts</source>
        <translation>Hiện phần chèn</translation>
    </message>
    <message>
        <source>Show sleeves</source>
        <translation>Hiện ống dẫn</translation>
    </message>
    <message>
        <source>Show implants safety zones</source>
        <translation>Hiện vùng an toàn của implant</translation>
    </message>
    <message>
        <source>Tooth</source>
        <translation>Răng</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Dẫn</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Can not align selected abutment: top segment angle would be too wide</source>
        <translation>Không thể căn chỉnh abutment đã chọn: góc của đoạn trên sẽ quá rộng</translation>
    </message>
    <message>
        <source>Implants lock</source>
        <translation>Khóa implant</translation>
    </message>
    <message>
        <source>Implants are already locked!</source>
        <translation>Các implant đã được khóa!</translation>
    </message>
    <message>
        <source>Abutment</source>
        <translation>Abutment</translation>
    </message>
    <message>
        <source>Gingival</source>
        <translation>Nướu</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Thân răng</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Scan body</source>
        <translation>Scan body</translation>
    </message>
    <message>
        <source>Show scan bodies</source>
        <translation>Hiện scan body</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Generating implant failed!</source>
        <translation>Tạo implant thất bại!</translation>
    </message>
    <message>
        <source>Import implant to library</source>
        <translation>Nhập implant vào thư viện</translation>
    </message>
    <message>
        <source>Implant with that name already exists. Overwrite ?</source>
        <translation>Đã có implant mang tên này. Ghi đè?</translation>
    </message>
    <message>
        <source>STLX files (*.stlx)</source>
        <translation>Tệp STLX (*.stlx)</translation>
    </message>
    <message>
        <source>Save insert as</source>
        <translation>Lưu phần chèn thành</translation>
    </message>
    <message>
        <source>insert.stlx</source>
        <translation>insert.stlx</translation>
    </message>
    <message>
        <source>Save sleeve as</source>
        <translation>Lưu ống dẫn thành</translation>
    </message>
    <message>
        <source>sleeve.stlx</source>
        <translation>sleeve.stlx</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Lỗi xuất</translation>
    </message>
    <message>
        <source>Can&apos;t export implant</source>
        <translation>Không thể xuất implant</translation>
    </message>
    <message>
        <source>There is no %1 in implant</source>
        <translation>Không có %1 trong implant</translation>
    </message>
    <message>
        <source>insert</source>
        <translation>phần chèn</translation>
    </message>
    <message>
        <source>sleeve</source>
        <translation>ống dẫn</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Lỗi khi xuất tệp</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Tải tệp lên</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Đã xuất đối tượng. Không tắt máy tính trước khi thông báo tiếp theo xuất hiện.
Vui lòng kiểm tra hộp thư trong vòng 1 giờ tới</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Nhập scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Đã tìm thấy %1 scan body sẵn sàng để nhập</translation>
    </message>
    <message>
        <source>Error during importing scan bodies</source>
        <translation>Lỗi khi nhập scan body</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skipped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Đã nhập %1 scan body.
Bỏ qua %2 scan body.
Ghi đè %3 scan body.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportImplantsLibraryDialog</name>
    <message>
        <source>Import implants library options</source>
        <translation>Tùy chọn nhập thư viện implant</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Ghi đè thư viện (xóa thư viện hiện tại và nhập thư viện mới)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing implants)</source>
        <translation>Bổ sung thư viện (ghi đè implant hiện có)</translation>
    </message>
    <message>
        <source>Append library (skip existing implants)</source>
        <translation>Bổ sung thư viện (bỏ qua implant hiện có)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ImportScanBodiesDialog</name>
    <message>
        <source>Import scan bodies library options</source>
        <translation>Tùy chọn nhập thư viện scan body</translation>
    </message>
    <message>
        <source>Overwrite library (delete current library and import new library)</source>
        <translation>Ghi đè thư viện (xóa thư viện hiện tại và nhập thư viện mới)</translation>
    </message>
    <message>
        <source>Append library (overwrite existing scan bodies)</source>
        <translation>Bổ sung thư viện (ghi đè scan body hiện có)</translation>
    </message>
    <message>
        <source>Append library (skip existing scan bodies)</source>
        <translation>Bổ sung thư viện (bỏ qua scan body hiện có)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewTabWidget</name>
    <message>
        <source>Create interview</source>
        <translation>Tạo phỏng vấn</translation>
    </message>
    <message>
        <source>Edit interview</source>
        <translation>Sửa phỏng vấn</translation>
    </message>
    <message>
        <source>Delete interview</source>
        <translation>Xóa phỏng vấn</translation>
    </message>
    <message>
        <source>Doctor interview</source>
        <translation>Phỏng vấn bác sĩ</translation>
    </message>
    <message>
        <source>Edit clinical study</source>
        <translation>Sửa khám lâm sàng</translation>
    </message>
    <message>
        <source>Print clinical study</source>
        <translation>In khám lâm sàng</translation>
    </message>
    <message>
        <source>Treatment schedule</source>
        <translation>Kế hoạch điều trị</translation>
    </message>
    <message>
        <source>Edit treatment schedule</source>
        <translation>Sửa kế hoạch điều trị</translation>
    </message>
    <message>
        <source>Print treatment schedule</source>
        <translation>In kế hoạch điều trị</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>Edit diagnostic</source>
        <translation>Sửa chẩn đoán</translation>
    </message>
    <message>
        <source>Start selected interview</source>
        <translation>Bắt đầu phỏng vấn đã chọn</translation>
    </message>
    <message>
        <source>Interviews</source>
        <translation>Các cuộc phỏng vấn</translation>
    </message>
    <message>
        <source>Clinical study</source>
        <translation>Khám lâm sàng</translation>
    </message>
    <message>
        <source>Qualification</source>
        <translation>Đánh giá chỉ định</translation>
    </message>
    <message>
        <source>Treatment schedules</source>
        <translation>Các kế hoạch điều trị</translation>
    </message>
    <message>
        <source>New interview</source>
        <translation>Phỏng vấn mới</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Phỏng vấn</translation>
    </message>
    <message>
        <source>A taken interview is kept with the study and cannot be deleted</source>
        <translation>Cuộc phỏng vấn đã thực hiện được giữ cùng nghiên cứu và không thể xóa</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::InterviewWizard</name>
    <message>
        <source>Interview name:</source>
        <translation>Tên phỏng vấn:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Câu hỏi:</translation>
    </message>
    <message>
        <source>Template answear</source>
        <translation>Câu trả lời mẫu</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Thêm câu hỏi</translation>
    </message>
    <message>
        <source>Save question</source>
        <translation>Lưu câu hỏi</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Xóa câu hỏi</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Di chuyển lên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Di chuyển xuống</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save question as new</source>
        <translation>Lưu câu hỏi thành câu hỏi mới</translation>
    </message>
    <message>
        <source>Adding question error</source>
        <translation>Lỗi thêm câu hỏi</translation>
    </message>
    <message>
        <source>Question is empty</source>
        <translation>Câu hỏi trống</translation>
    </message>
    <message>
        <source>Saving question error</source>
        <translation>Lỗi lưu câu hỏi</translation>
    </message>
    <message>
        <source>Creating error</source>
        <translation>Lỗi tạo</translation>
    </message>
    <message>
        <source>Name is empty</source>
        <translation>Tên trống</translation>
    </message>
    <message>
        <source>Interview exists</source>
        <translation>Phỏng vấn đã tồn tại</translation>
    </message>
    <message>
        <source>An interview named &quot;%1&quot; exists already. Replace it?</source>
        <translation>Đã có phỏng vấn mang tên &quot;%1&quot;. Thay thế?</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Phỏng vấn</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LanguageDialog</name>
    <message>
        <source>Change language</source>
        <translation>Đổi ngôn ngữ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LockStudyDialog</name>
    <message>
        <source>Lock study information</source>
        <translation>Khóa thông tin nghiên cứu</translation>
    </message>
    <message>
        <source>Locked by password</source>
        <translation>Khóa bằng mật khẩu</translation>
    </message>
    <message>
        <source>Current session lock</source>
        <translation>Khóa phiên hiện tại</translation>
    </message>
    <message>
        <source>Implants movements</source>
        <translation>Di chuyển implant</translation>
    </message>
    <message>
        <source>Object movements</source>
        <translation>Di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Object grouping</source>
        <translation>Nhóm đối tượng</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Tên đăng nhập</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ghi nhớ</translation>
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
        <translation>Đo bằng chương trình macro</translation>
    </message>
    <message>
        <source>Macro measurement name</source>
        <translation>Tên phép đo macro</translation>
    </message>
    <message>
        <source>Macro measurement</source>
        <translation>Phép đo macro</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Loại phép đo</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Đo điểm tới điểm</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <source>Overjet measurement</source>
        <translation>Đo độ cắn chìa</translation>
    </message>
    <message>
        <source>Overbite measurement</source>
        <translation>Đo độ cắn phủ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MeasurementsTabWidget</name>
    <message>
        <source>Change name</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Macro program</source>
        <translation>Chương trình macro</translation>
    </message>
    <message>
        <source>Add new macro</source>
        <translation>Thêm macro mới</translation>
    </message>
    <message>
        <source>Macro name:</source>
        <translation>Tên macro:</translation>
    </message>
    <message>
        <source>Import macro</source>
        <translation>Nhập macro</translation>
    </message>
    <message>
        <source>No macro programs could be read from the file %1.</source>
        <translation>Không đọc được chương trình macro nào từ tệp %1.</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Xuất macro</translation>
    </message>
    <message>
        <source>The macro program could not be written to the file %1.</source>
        <translation>Không ghi được chương trình macro vào tệp %1.</translation>
    </message>
    <message>
        <source>Horizontal plane</source>
        <translation>Mặt phẳng ngang</translation>
    </message>
    <message>
        <source>Sagittal plane</source>
        <translation>Mặt phẳng đứng dọc</translation>
    </message>
    <message>
        <source>Frontal plane</source>
        <translation>Mặt phẳng đứng ngang</translation>
    </message>
    <message>
        <source>Section by current plane</source>
        <translation>Cắt theo mặt phẳng hiện tại</translation>
    </message>
    <message>
        <source>Inverse section</source>
        <translation>Đảo mặt cắt</translation>
    </message>
    <message>
        <source>Reset section</source>
        <translation>Đặt lại mặt cắt</translation>
    </message>
    <message>
        <source>Add grid planes</source>
        <translation>Thêm mặt phẳng lưới</translation>
    </message>
    <message>
        <source>Show brackets</source>
        <translation>Hiện mắc cài</translation>
    </message>
    <message>
        <source>Point to point measurement</source>
        <translation>Đo điểm tới điểm</translation>
    </message>
    <message>
        <source>Segment measurement</source>
        <translation>Đo đoạn</translation>
    </message>
    <message>
        <source>Point to plane measurement</source>
        <translation>Đo điểm tới mặt phẳng</translation>
    </message>
    <message>
        <source>Angle measurement</source>
        <translation>Đo góc</translation>
    </message>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Đo mặt phẳng tới mặt phẳng</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Độ cắn phủ</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Độ cắn chìa</translation>
    </message>
    <message>
        <source>Occlusion measurement</source>
        <translation>Đo khớp cắn</translation>
    </message>
    <message>
        <source>Reference point measurement</source>
        <translation>Đo điểm tham chiếu</translation>
    </message>
    <message>
        <source>Segment area measurement</source>
        <translation>Đo diện tích đoạn</translation>
    </message>
    <message>
        <source>Add guide</source>
        <translation>Thêm hướng dẫn</translation>
    </message>
    <message>
        <source>Remove plane</source>
        <translation>Xóa mặt phẳng</translation>
    </message>
    <message>
        <source>Remove all visible planes</source>
        <translation>Xóa tất cả mặt phẳng đang hiển thị</translation>
    </message>
    <message>
        <source>Set view on plane</source>
        <translation>Đặt khung nhìn theo mặt phẳng</translation>
    </message>
    <message>
        <source>Remove measurement</source>
        <translation>Xóa phép đo</translation>
    </message>
    <message>
        <source>Enable adding new points</source>
        <translation>Cho phép thêm điểm mới</translation>
    </message>
    <message>
        <source>Disable adding new points</source>
        <translation>Không cho thêm điểm mới</translation>
    </message>
    <message>
        <source>Show section</source>
        <translation>Hiện mặt cắt</translation>
    </message>
    <message>
        <source>Remove all visible measurements</source>
        <translation>Xóa tất cả phép đo đang hiển thị</translation>
    </message>
    <message>
        <source>Change the projection of the selected measurement to a plane</source>
        <translation>Đổi phép chiếu của phép đo đã chọn lên một mặt phẳng</translation>
    </message>
    <message>
        <source>Project all measurements onto the plane</source>
        <translation>Chiếu tất cả phép đo lên mặt phẳng</translation>
    </message>
    <message>
        <source>Do not display any measurements on plane</source>
        <translation>Không hiển thị phép đo nào trên mặt phẳng</translation>
    </message>
    <message>
        <source>Change guide name</source>
        <translation>Đổi tên hướng dẫn</translation>
    </message>
    <message>
        <source>Remove guide</source>
        <translation>Xóa hướng dẫn</translation>
    </message>
    <message>
        <source>Remove all visible guides</source>
        <translation>Xóa tất cả hướng dẫn đang hiển thị</translation>
    </message>
    <message>
        <source>Add macro</source>
        <translation>Thêm macro</translation>
    </message>
    <message>
        <source>Add macro measurement</source>
        <translation>Thêm phép đo macro</translation>
    </message>
    <message>
        <source>Remove macro</source>
        <translation>Xóa macro</translation>
    </message>
    <message>
        <source>Do macro measurement</source>
        <translation>Thực hiện phép đo macro</translation>
    </message>
    <message>
        <source>Change name and type</source>
        <translation>Đổi tên và loại</translation>
    </message>
    <message>
        <source>Update macro measurement position</source>
        <translation>Cập nhật vị trí phép đo macro</translation>
    </message>
    <message>
        <source>Clear macro measurement points</source>
        <translation>Xóa các điểm của phép đo macro</translation>
    </message>
    <message>
        <source>Remove macro measurement</source>
        <translation>Xóa phép đo macro</translation>
    </message>
    <message>
        <source>Measurements and planes</source>
        <translation>Phép đo và mặt phẳng</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Hướng dẫn</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MenageModelWidget</name>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Remove selected</source>
        <translation>Xóa mục đã chọn</translation>
    </message>
    <message>
        <source>Manage models</source>
        <translation>Quản lý mô hình</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <source>This operation will delete all notes and photos. Do you want to continue?</source>
        <translation>Thao tác này sẽ xóa tất cả ghi chú và ảnh. Bạn có muốn tiếp tục?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MessageWidget</name>
    <message>
        <source>Messages</source>
        <translation>Tin nhắn</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ModelInfoDialog</name>
    <message>
        <source>Checksum not found</source>
        <translation>Không tìm thấy mã kiểm tra</translation>
    </message>
    <message>
        <source>Checksum details</source>
        <translation>Chi tiết mã kiểm tra</translation>
    </message>
    <message>
        <source>Model information</source>
        <translation>Thông tin mô hình</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>Modification counter</source>
        <translation>Bộ đếm sửa đổi</translation>
    </message>
    <message>
        <source>Digital signature</source>
        <translation>Chữ ký số</translation>
    </message>
    <message>
        <source>Model is original</source>
        <translation>Mô hình là bản gốc</translation>
    </message>
    <message>
        <source>Model was modified</source>
        <translation>Mô hình đã bị sửa đổi</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::MotionTabWidget</name>
    <message>
        <source>Select library</source>
        <translation>Chọn thư viện</translation>
    </message>
    <message>
        <source>current MotionBar</source>
        <translation>MotionBar hiện tại</translation>
    </message>
    <message>
        <source>Apply selected set</source>
        <translation>Áp dụng bộ đã chọn</translation>
    </message>
    <message>
        <source>Apply MotionBar</source>
        <translation>Áp dụng MotionBar</translation>
    </message>
    <message>
        <source>Distance to edge</source>
        <translation>Khoảng cách tới mép</translation>
    </message>
    <message>
        <source>Use MotionBar</source>
        <translation>Dùng MotionBar</translation>
    </message>
    <message>
        <source>MotionBar settings</source>
        <translation>Cài đặt MotionBar</translation>
    </message>
    <message>
        <source>Set: </source>
        <translation>Bộ: </translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Loại: </translation>
    </message>
    <message>
        <source>Ang. correction:</source>
        <translation>Hiệu chỉnh độ nghiêng:</translation>
    </message>
    <message>
        <source>Blue Axis</source>
        <translation>Trục xanh lam</translation>
    </message>
    <message>
        <source>Yellow Axis</source>
        <translation>Trục vàng</translation>
    </message>
    <message>
        <source>Red Axis</source>
        <translation>Trục đỏ</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>Reset MotionBar</source>
        <translation>Đặt lại MotionBar</translation>
    </message>
    <message>
        <source>Auto rotate model</source>
        <translation>Tự động xoay mô hình</translation>
    </message>
    <message>
        <source>Catalog no:</source>
        <translation>Số danh mục:</translation>
    </message>
    <message>
        <source>Unaccept</source>
        <translation>Bỏ chấp nhận</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <source>Motions libraries are not installed. Motion will not work from this reason.</source>
        <translation>Chưa cài đặt thư viện chuyển động. Vì lý do này Motion sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Teeth do not have a measurements. Motion will not work from this reason.</source>
        <translation>Các răng chưa có số đo. Vì lý do này Motion sẽ không hoạt động.</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>All teeth</source>
        <translation>Tất cả răng</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>MotionBar position: </source>
        <translation>Vị trí MotionBar: </translation>
    </message>
    <message>
        <source>One jaw</source>
        <translation>Một hàm</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Hiện có</translation>
    </message>
    <message>
        <source>Replace MotionBar on:</source>
        <translation>Thay MotionBar trên:</translation>
    </message>
    <message>
        <source>Select MotionBar set to:</source>
        <translation>Chọn bộ MotionBar cho:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NoteInfoDialog</name>
    <message>
        <source>Note information</source>
        <translation>Thông tin ghi chú</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::NotesTabWidget</name>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>User notes</source>
        <translation>Ghi chú của người dùng</translation>
    </message>
    <message>
        <source>Consultation notes</source>
        <translation>Ghi chú tư vấn</translation>
    </message>
    <message>
        <source>Doctor note</source>
        <translation>Ghi chú của bác sĩ</translation>
    </message>
    <message>
        <source>Notes from model directory</source>
        <translation>Ghi chú từ thư mục mô hình</translation>
    </message>
    <message>
        <source>Show notes only from active model</source>
        <translation>Chỉ hiện ghi chú của mô hình đang hoạt động</translation>
    </message>
    <message>
        <source>Attachements</source>
        <translation>Tệp đính kèm</translation>
    </message>
    <message>
        <source>[The file is longer than 4 MiB; only its beginning is shown.]</source>
        <translation>[Tệp lớn hơn 4 MiB; chỉ hiện phần đầu.]</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Thêm ghi chú</translation>
    </message>
    <message>
        <source>The model holds 255 notes of this kind already; no note was added.</source>
        <translation>Mô hình đã có 255 ghi chú loại này; không thêm ghi chú nào.</translation>
    </message>
    <message>
        <source>Selected note</source>
        <translation>Ghi chú đã chọn</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Tất cả ghi chú</translation>
    </message>
    <message>
        <source>Save notes as TXT</source>
        <translation>Lưu ghi chú dạng TXT</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>Tệp TXT (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Unable to open selected file to write</source>
        <translation>Không thể mở tệp đã chọn để ghi</translation>
    </message>
    <message>
        <source>Attachement PDF</source>
        <translation>Tệp đính kèm PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Attachement</source>
        <translation>Tệp đính kèm</translation>
    </message>
    <message>
        <source>Only PDF attachements are opened; &quot;%1&quot; is not one.</source>
        <translation>Chỉ mở tệp đính kèm PDF; &quot;%1&quot; không phải là PDF.</translation>
    </message>
    <message>
        <source>The attachement &quot;%1&quot; could not be written to &quot;%2&quot;: %3</source>
        <translation>Không ghi được tệp đính kèm &quot;%1&quot; vào &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Remove attachement</source>
        <translation>Gỡ tệp đính kèm</translation>
    </message>
    <message>
        <source>Do you want remove this attachement? Operation can not be undone!</source>
        <translation>Bạn có muốn xóa tệp đính kèm này? Không thể hoàn tác thao tác!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Object3DPositionHelper</name>
    <message>
        <source>Object position</source>
        <translation>Vị trí đối tượng</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>(degrees)</source>
        <translation>(độ)</translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Tịnh tiến</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ObjectPropertiesDialog</name>
    <message>
        <source>Invert</source>
        <translation>Đảo ngược</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Object propeties</source>
        <translation>Thuộc tính đối tượng</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Tên đối tượng:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Màu:</translation>
    </message>
    <message>
        <source>Surface:</source>
        <translation>Bề mặt:</translation>
    </message>
    <message>
        <source>mm^2</source>
        <translation>mm^2</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Thể tích:</translation>
    </message>
    <message>
        <source>mm^3</source>
        <translation>mm^3</translation>
    </message>
    <message>
        <source>Number of faces:</source>
        <translation>Số mặt:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::Objects3DTabWidget</name>
    <message>
        <source>Objects movements lock</source>
        <translation>Khóa di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Objects grouping lock</source>
        <translation>Khóa nhóm đối tượng</translation>
    </message>
    <message>
        <source>Assign object as tooth</source>
        <translation>Gán đối tượng là răng</translation>
    </message>
    <message>
        <source>Create group from selected objects</source>
        <translation>Tạo nhóm từ các đối tượng đã chọn</translation>
    </message>
    <message>
        <source>Add phantom tooth</source>
        <translation>Thêm răng ảo</translation>
    </message>
    <message>
        <source>Unattach attachments</source>
        <translation>Tháo attachment</translation>
    </message>
    <message>
        <source>Smooth faces above plane</source>
        <translation>Làm mịn các mặt phía trên mặt phẳng</translation>
    </message>
    <message>
        <source>Move object up to first contact</source>
        <translation>Đưa đối tượng lên tới điểm tiếp xúc đầu tiên</translation>
    </message>
    <message>
        <source>Remove small objects</source>
        <translation>Xóa các đối tượng nhỏ</translation>
    </message>
    <message>
        <source>Optimization</source>
        <translation>Tối ưu hóa</translation>
    </message>
    <message>
        <source>Set nerve diameter</source>
        <translation>Đặt đường kính dây thần kinh</translation>
    </message>
    <message>
        <source>Set nerve points</source>
        <translation>Đặt các điểm dây thần kinh</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Hoàn tất các điểm dây thần kinh</translation>
    </message>
    <message>
        <source>Remove all hidden objects</source>
        <translation>Xóa tất cả đối tượng ẩn</translation>
    </message>
    <message>
        <source>Show maxilla with teeth only</source>
        <translation>Chỉ hiện hàm trên cùng răng</translation>
    </message>
    <message>
        <source>Show mandible with teeth only</source>
        <translation>Chỉ hiện hàm dưới cùng răng</translation>
    </message>
    <message>
        <source>Create group from all visible objects</source>
        <translation>Tạo nhóm từ tất cả đối tượng đang hiển thị</translation>
    </message>
    <message>
        <source>Create group from visible objects</source>
        <translation>Tạo nhóm từ các đối tượng đang hiển thị</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Độ trong suốt</translation>
    </message>
    <message>
        <source>Roots adjustemnts</source>
        <translation>Điều chỉnh chân răng</translation>
    </message>
    <message>
        <source>Use pivot point transformations</source>
        <translation>Dùng phép biến đổi quanh tâm xoay</translation>
    </message>
    <message>
        <source>Object rotation</source>
        <translation>Xoay đối tượng</translation>
    </message>
    <message>
        <source>Object panning</source>
        <translation>Di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Reset transformation</source>
        <translation>Đặt lại phép biến đổi</translation>
    </message>
    <message>
        <source>Cut error</source>
        <translation>Lỗi cắt</translation>
    </message>
    <message>
        <source>Add error</source>
        <translation>Lỗi thêm</translation>
    </message>
    <message>
        <source>Error during geometry cut</source>
        <translation>Lỗi khi cắt hình học</translation>
    </message>
    <message>
        <source>Error during geometry add</source>
        <translation>Lỗi khi thêm hình học</translation>
    </message>
    <message>
        <source>Change object name</source>
        <translation>Đổi tên đối tượng</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Tên mới:</translation>
    </message>
    <message>
        <source>Change group name</source>
        <translation>Đổi tên nhóm</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Tên nhóm</translation>
    </message>
    <message>
        <source>Enter new group name : </source>
        <translation>Nhập tên nhóm mới : </translation>
    </message>
    <message>
        <source>%1 is already in the scene.</source>
        <translation>%1 đã có trong cảnh.</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>Xuất đối tượng</translation>
    </message>
    <message>
        <source>Exporting STL file...</source>
        <translation>Đang xuất tệp STL...</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Lỗi xuất</translation>
    </message>
    <message>
        <source>Error during file export</source>
        <translation>Lỗi khi xuất tệp</translation>
    </message>
    <message>
        <source>Confirm upload</source>
        <translation>Xác nhận tải lên</translation>
    </message>
    <message>
        <source>Please confirm that you would like to upload &quot;%1&quot;</source>
        <translation>Vui lòng xác nhận rằng bạn muốn tải lên &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Exporting STL file to upload...</source>
        <translation>Đang xuất tệp STL để tải lên...</translation>
    </message>
    <message>
        <source>File upload</source>
        <translation>Tải tệp lên</translation>
    </message>
    <message>
        <source>Object exported. Do not turn off computer before next message will appear.
Please check you mailbox in next 1 hour</source>
        <translation>Đã xuất đối tượng. Không tắt máy tính trước khi thông báo tiếp theo xuất hiện.
Vui lòng kiểm tra hộp thư trong vòng 1 giờ tới</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Ngưỡng mặt:</translation>
    </message>
    <message>
        <source>Change nerve diameter</source>
        <translation>Thay đổi đường kính dây thần kinh</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Đường kính:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Selected tooth exist. Do you want replace present tooth?</source>
        <translation>Răng đã chọn đã tồn tại. Bạn có muốn thay thế răng hiện có?</translation>
    </message>
    <message>
        <source>Tooth: </source>
        <translation>Răng: </translation>
    </message>
    <message>
        <source>(Phantom)</source>
        <translation>(Ảo)</translation>
    </message>
    <message>
        <source>The phantom of tooth %1 could not be made.</source>
        <translation>Không tạo được răng ảo của răng %1.</translation>
    </message>
    <message>
        <source>Nerve</source>
        <translation>Dây thần kinh</translation>
    </message>
    <message>
        <source>Object movements lock</source>
        <translation>Khóa di chuyển đối tượng</translation>
    </message>
    <message>
        <source>Object grouping lock</source>
        <translation>Khóa nhóm đối tượng</translation>
    </message>
    <message>
        <source>Object movements are already locked!</source>
        <translation>Di chuyển đối tượng đã được khóa!</translation>
    </message>
    <message>
        <source>Object grouping are already locked!</source>
        <translation>Nhóm đối tượng đã được khóa!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OptimizeDialog</name>
    <message>
        <source>Optimization</source>
        <translation>Tối ưu hóa</translation>
    </message>
    <message>
        <source>Face treshold:</source>
        <translation>Ngưỡng mặt:</translation>
    </message>
    <message>
        <source>Min angle:</source>
        <translation>Góc tối thiểu:</translation>
    </message>
    <message>
        <source>Min triangle edge:</source>
        <translation>Cạnh tam giác tối thiểu:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::OrientationTabWidget</name>
    <message>
        <source>Pick orientation points</source>
        <translation>Chọn các điểm định hướng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Frankfort plane:</source>
        <translation>Mặt phẳng Frankfort:</translation>
    </message>
    <message>
        <source>Two Porion points</source>
        <translation>Hai điểm Porion</translation>
    </message>
    <message>
        <source>Two Orbitale points</source>
        <translation>Hai điểm Orbitale</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Natural head positioning</source>
        <translation>Tư thế đầu tự nhiên</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexBuccalOcclusionWidget</name>
    <message>
        <source>PAR Index buccal occlusion</source>
        <translation>Chỉ số PAR khớp cắn phía má</translation>
    </message>
    <message>
        <source>Antero - posterior</source>
        <translation>Trước - sau</translation>
    </message>
    <message>
        <source>Good interdigitation Class I,II and III</source>
        <translation>Lồng múi tốt loại I, II và III</translation>
    </message>
    <message>
        <source>Less than half unit discrepancy</source>
        <translation>Lệch dưới nửa đơn vị</translation>
    </message>
    <message>
        <source>Half a unit discrepancy (cusp to cusp)</source>
        <translation>Lệch nửa đơn vị (múi đối múi)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Chiều đứng</translation>
    </message>
    <message>
        <source>No discrepancy in intercuspation</source>
        <translation>Không lệch trong lồng múi</translation>
    </message>
    <message>
        <source>Lateral open bite on at least two teeth greater than 2mm</source>
        <translation>Cắn hở bên trên ít nhất hai răng lớn hơn 2 mm</translation>
    </message>
    <message>
        <source>Transverse</source>
        <translation>Chiều ngang</translation>
    </message>
    <message>
        <source>No cross-bite</source>
        <translation>Không cắn chéo</translation>
    </message>
    <message>
        <source>Cross-bite tendency</source>
        <translation>Xu hướng cắn chéo</translation>
    </message>
    <message>
        <source>Single tooth in cross-bite</source>
        <translation>Một răng cắn chéo</translation>
    </message>
    <message>
        <source>More than one tooth in cross-bite</source>
        <translation>Hơn một răng cắn chéo</translation>
    </message>
    <message>
        <source>More than one tooth in scissor bite</source>
        <translation>Hơn một răng cắn kéo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexCenterlineWidget</name>
    <message>
        <source>PAR Index centerline</source>
        <translation>Chỉ số PAR đường giữa</translation>
    </message>
    <message>
        <source>Centerline</source>
        <translation>Đường giữa</translation>
    </message>
    <message>
        <source>Coincident and up to one-quarter lower incisor width</source>
        <translation>Trùng và tới một phần tư độ rộng răng cửa dưới</translation>
    </message>
    <message>
        <source>One-quarter to one-half lower incisor width</source>
        <translation>Từ một phần tư tới một nửa độ rộng răng cửa dưới</translation>
    </message>
    <message>
        <source>Greater than one-half lower incisor width</source>
        <translation>Lớn hơn một nửa độ rộng răng cửa dưới</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverbiteWidget</name>
    <message>
        <source>PAR Index overbite</source>
        <translation>Chỉ số PAR độ cắn phủ</translation>
    </message>
    <message>
        <source>Open bite</source>
        <translation>Cắn hở</translation>
    </message>
    <message>
        <source>No open bite</source>
        <translation>Không cắn hở</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Từ phép đo</translation>
    </message>
    <message>
        <source>Make overbite</source>
        <translation>Thực hiện độ cắn phủ</translation>
    </message>
    <message>
        <source>Overbite</source>
        <translation>Độ cắn phủ</translation>
    </message>
    <message>
        <source>Less than or equal to one third coverage of the lower incisor</source>
        <translation>Phủ nhỏ hơn hoặc bằng một phần ba răng cửa dưới</translation>
    </message>
    <message>
        <source>Greater than one-third, but less than two-thirds coverage of the lower incisor</source>
        <translation>Phủ lớn hơn một phần ba nhưng nhỏ hơn hai phần ba răng cửa dưới</translation>
    </message>
    <message>
        <source>Greater then two-thirds coverage of the lower incisor</source>
        <translation>Phủ lớn hơn hai phần ba răng cửa dưới</translation>
    </message>
    <message>
        <source>Greater than or equal of full tooth coverage</source>
        <translation>Phủ lớn hơn hoặc bằng toàn bộ răng</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexOverjetWidget</name>
    <message>
        <source>PAR Index overjet</source>
        <translation>Chỉ số PAR độ cắn chìa</translation>
    </message>
    <message>
        <source>Overjet</source>
        <translation>Độ cắn chìa</translation>
    </message>
    <message>
        <source>From measurement</source>
        <translation>Từ phép đo</translation>
    </message>
    <message>
        <source>Make overjet</source>
        <translation>Thực hiện độ cắn chìa</translation>
    </message>
    <message>
        <source>Anterior cross bites</source>
        <translation>Cắn chéo phía trước</translation>
    </message>
    <message>
        <source>No discrepancy</source>
        <translation>Không lệch</translation>
    </message>
    <message>
        <source>One or more teeth edge to edge</source>
        <translation>Một hoặc nhiều răng cắn đối đầu</translation>
    </message>
    <message>
        <source>One single tooth in cross-bite</source>
        <translation>Một răng cắn chéo</translation>
    </message>
    <message>
        <source>Two teeth in cross-bite</source>
        <translation>Hai răng cắn chéo</translation>
    </message>
    <message>
        <source>More than two teeth in cross-bite</source>
        <translation>Hơn hai răng cắn chéo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PARIndexSegmentSumWidget</name>
    <message>
        <source>PAR Index segment</source>
        <translation>Chỉ số PAR đoạn</translation>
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
        <translation>Định vị implant hàm trên</translation>
    </message>
    <message>
        <source>Mandible implant positioning</source>
        <translation>Định vị implant hàm dưới</translation>
    </message>
    <message>
        <source>Change size</source>
        <translation>Thay đổi kích thước</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Kích thước:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Dày:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Làm nét</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Thêm implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Thêm implant hàm dưới</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Thêm implant hàm trên</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Thêm điểm phía sau</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Thêm điểm phía trước</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Hoàn tất các điểm dây thần kinh</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Xóa điểm</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PanoramicWidget</name>
    <message>
        <source>Change thickness</source>
        <translation>Thay đổi độ dày</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Độ dày:</translation>
    </message>
    <message>
        <source>Change distanse between slices</source>
        <translation>Thay đổi khoảng cách giữa các lát cắt</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Khoảng cách:</translation>
    </message>
    <message>
        <source>Th:</source>
        <translation>Dày:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Sl:</source>
        <translation>K.cách:</translation>
    </message>
    <message>
        <source>MPR</source>
        <translation>MPR</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Hu</source>
        <translation>HU</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Làm nét</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>Add implant</source>
        <translation>Thêm implant</translation>
    </message>
    <message>
        <source>Add mandible implant</source>
        <translation>Thêm implant hàm dưới</translation>
    </message>
    <message>
        <source>Add maxilla implant</source>
        <translation>Thêm implant hàm trên</translation>
    </message>
    <message>
        <source>Add point after</source>
        <translation>Thêm điểm phía sau</translation>
    </message>
    <message>
        <source>Add point before</source>
        <translation>Thêm điểm phía trước</translation>
    </message>
    <message>
        <source>Finish nerve points</source>
        <translation>Hoàn tất các điểm dây thần kinh</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Xóa điểm</translation>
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
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Nhập lại mật khẩu</translation>
    </message>
    <message>
        <source>Password is too short (at least 5 characters)!</source>
        <translation>Mật khẩu quá ngắn (ít nhất 5 ký tự)!</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Mật khẩu không khớp!</translation>
    </message>
    <message>
        <source>Password is incorrect!</source>
        <translation>Mật khẩu không đúng!</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PersonalInformationDialog</name>
    <message>
        <source>Personal information</source>
        <translation>Thông tin cá nhân</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Surname:</source>
        <translation>Họ:</translation>
    </message>
    <message>
        <source>PESEL:</source>
        <translation>Số định danh cá nhân:</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Sinh</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ngày:</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Nơi:</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Liên hệ</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Điện thoại:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Bảng câu hỏi</translation>
    </message>
    <message>
        <source>Questionnaire no filled yet</source>
        <translation>Chưa điền bảng câu hỏi</translation>
    </message>
    <message>
        <source>Fill data from pool</source>
        <translation>Điền từ dữ liệu đã lưu</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Đường</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Số nhà</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Thành phố</translation>
    </message>
    <message>
        <source>Post code</source>
        <translation>Mã bưu chính</translation>
    </message>
    <message>
        <source>Treatment</source>
        <translation>Điều trị</translation>
    </message>
    <message>
        <source>Treatment completed</source>
        <translation>Đã hoàn tất điều trị</translation>
    </message>
    <message>
        <source>Treatment start</source>
        <translation>Bắt đầu điều trị</translation>
    </message>
    <message>
        <source>Treatment end</source>
        <translation>Kết thúc điều trị</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Ảnh</translation>
    </message>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Chọn ảnh từ ảnh của mô hình</translation>
    </message>
    <message>
        <source>Pick photo from disc</source>
        <translation>Chọn ảnh từ đĩa</translation>
    </message>
    <message>
        <source>Document archive</source>
        <translation>Kho tài liệu</translation>
    </message>
    <message>
        <source>Add scan</source>
        <translation>Thêm bản quét</translation>
    </message>
    <message>
        <source>Open patient model</source>
        <translation>Mở mô hình của bệnh nhân</translation>
    </message>
    <message>
        <source>Guardians</source>
        <translation>Người giám hộ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Nowy pacjent</source>
        <translation>Bệnh nhân mới</translation>
    </message>
    <message>
        <source>Patient:</source>
        <translation>Bệnh nhân:</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>chưa đặt</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>Thoát không lưu</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Select picture</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</source>
        <translation>Tệp ảnh (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Thêm ảnh vào mô hình</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Lỗi tải tệp. Không nhận diện được định dạng.</translation>
    </message>
    <message>
        <source>Please fill at least name and surname fields!</source>
        <translation>Vui lòng điền ít nhất trường tên và họ!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Cảnh báo!</translation>
    </message>
    <message>
        <source>Do you really want to add this patient without telephone number?</source>
        <translation>Bạn có thực sự muốn thêm bệnh nhân này mà không có số điện thoại?</translation>
    </message>
    <message>
        <source>Confirm quiting</source>
        <translation>Xác nhận thoát</translation>
    </message>
    <message>
        <source>Are you sure you want to quit without saving?</source>
        <translation>Bạn có chắc muốn thoát mà không lưu?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PhantomToothDialog</name>
    <message>
        <source>Use phantom</source>
        <translation>Dùng răng ảo</translation>
    </message>
    <message>
        <source>Use cuboid</source>
        <translation>Dùng hình hộp</translation>
    </message>
    <message>
        <source>Use mirrored</source>
        <translation>Dùng phản chiếu</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Choose phantom teeth</source>
        <translation>Chọn răng ảo</translation>
    </message>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureInfoDialog</name>
    <message>
        <source>Picture information</source>
        <translation>Thông tin ảnh</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Tiền tố</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Append name</source>
        <translation>Thêm tên</translation>
    </message>
    <message>
        <source>Allow add predefined name to file name</source>
        <translation>Cho phép thêm tên định sẵn vào tên tệp</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cắt ảnh</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Hủy tất cả</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Cắt ảnh</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureTabWidget</name>
    <message>
        <source>Filter</source>
        <translation>Bộ lọc</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <source>Add picture</source>
        <translation>Thêm ảnh</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Xuất ảnh</translation>
    </message>
    <message>
        <source>Export all pictures</source>
        <translation>Xuất tất cả ảnh</translation>
    </message>
    <message>
        <source>Calibrate picture</source>
        <translation>Hiệu chuẩn ảnh</translation>
    </message>
    <message>
        <source>Crop picture</source>
        <translation>Cắt ảnh</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>Set as smile design</source>
        <translation>Đặt làm thiết kế nụ cười</translation>
    </message>
    <message>
        <source>Set as personal</source>
        <translation>Đặt làm ảnh cá nhân</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>In ảnh</translation>
    </message>
    <message>
        <source>Show external pictures</source>
        <translation>Hiện ảnh bên ngoài</translation>
    </message>
    <message>
        <source>Show pictures from model directory</source>
        <translation>Hiện ảnh từ thư mục mô hình</translation>
    </message>
    <message>
        <source>Show pictures only from active model</source>
        <translation>Chỉ hiện ảnh của mô hình đang hoạt động</translation>
    </message>
    <message>
        <source>Generate cephalometry picture</source>
        <translation>Tạo ảnh đo sọ</translation>
    </message>
    <message>
        <source>Set as cephalogram</source>
        <translation>Đặt làm phim sọ nghiêng</translation>
    </message>
    <message>
        <source>Change picture name and description</source>
        <translation>Đổi tên và mô tả ảnh</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Xóa ảnh</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Xoay trái</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Xoay phải</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Lật ngang</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Lật dọc</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Di chuyển lên</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Di chuyển xuống</translation>
    </message>
    <message>
        <source>Show as floating window</source>
        <translation>Hiện dưới dạng cửa sổ nổi</translation>
    </message>
    <message>
        <source>Compare with model</source>
        <translation>So sánh với mô hình</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Nền sau</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Nền trước</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Reset picture planes</source>
        <translation>Đặt lại mặt phẳng ảnh</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be a file name: it must not be empty or hold &quot;/&quot;, &quot;\&quot;, &quot;..&quot; or control characters.</source>
        <translation>Tên &quot;%1&quot; không thể là tên tệp: không được trống hoặc chứa &quot;/&quot;, &quot;\&quot;, &quot;..&quot; hay ký tự điều khiển.</translation>
    </message>
    <message>
        <source>Picture name</source>
        <translation>Tên ảnh</translation>
    </message>
    <message>
        <source>Picture already exists</source>
        <translation>Ảnh đã tồn tại</translation>
    </message>
    <message>
        <source>Please change name of the picture</source>
        <translation>Vui lòng đổi tên ảnh</translation>
    </message>
    <message>
        <source>The picture file %1 could not be renamed.</source>
        <translation>Không đổi tên được tệp ảnh %1.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <source>Do you want delete picture &quot;%1&quot;?</source>
        <translation>Bạn có muốn xóa ảnh &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The picture file %1 could not be removed.</source>
        <translation>Không xóa được tệp ảnh %1.</translation>
    </message>
    <message>
        <source>Selected picture</source>
        <translation>Ảnh đã chọn</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Apply to new</source>
        <translation>Áp dụng cho ảnh mới</translation>
    </message>
    <message>
        <source>The picture of the view could not be saved to %1.</source>
        <translation>Không lưu được ảnh của khung nhìn vào %1.</translation>
    </message>
    <message>
        <source>No temporary file can be made in %1.</source>
        <translation>Không thể tạo tệp tạm trong %1.</translation>
    </message>
    <message>
        <source>Add picture to the model</source>
        <translation>Thêm ảnh vào mô hình</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Lỗi tải tệp</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</source>
        <translation>Tệp ảnh (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>File load error. Format is not recognizable.</source>
        <translation>Lỗi tải tệp. Không nhận diện được định dạng.</translation>
    </message>
    <message>
        <source>Image files (*.%1)</source>
        <translation>Tệp ảnh (*.%1)</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Lỗi lưu tệp: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PictureWidget</name>
    <message>
        <source>Head</source>
        <translation>Đầu</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Chân</translation>
    </message>
    <message>
        <source>Posterior</source>
        <translation>Phía sau</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Phía trước</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::PlaneToPlaneMeasurementWidget</name>
    <message>
        <source>Plane to plane measurement</source>
        <translation>Đo mặt phẳng tới mặt phẳng</translation>
    </message>
    <message>
        <source>First plane</source>
        <translation>Mặt phẳng thứ nhất</translation>
    </message>
    <message>
        <source>Second plane</source>
        <translation>Mặt phẳng thứ hai</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ProjectOnPlaneWidget</name>
    <message>
        <source>Project on plane</source>
        <translation>Chiếu lên mặt phẳng</translation>
    </message>
    <message>
        <source>Project measurements on plane</source>
        <translation>Chiếu số đo lên mặt phẳng</translation>
    </message>
    <message>
        <source>Project maxilla teeth measurements on plane</source>
        <translation>Chiếu số đo răng hàm trên lên mặt phẳng</translation>
    </message>
    <message>
        <source>Project mandible teeth measurements on plane</source>
        <translation>Chiếu số đo răng hàm dưới lên mặt phẳng</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không có</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RotatePictureWidget</name>
    <message>
        <source>Rotate</source>
        <translation>Xoay</translation>
    </message>
    <message>
        <source>Crop automaticly</source>
        <translation>Tự động cắt ảnh</translation>
    </message>
    <message>
        <source>Mirror verticaly</source>
        <translation>Lật dọc</translation>
    </message>
    <message>
        <source>Mirror horizontaly</source>
        <translation>Lật ngang</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Xoay phải</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Xoay trái</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianCardWizard</name>
    <message>
        <source>Pick photo from model pictures</source>
        <translation>Chọn ảnh từ ảnh của mô hình</translation>
    </message>
    <message>
        <source>Pick picture</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::RusianPluginTabWidget</name>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>No cephalometry has been made</source>
        <translation>Chưa thực hiện đo sọ nào</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::STLImportDialog</name>
    <message>
        <source>Center 3D geometry</source>
        <translation>Căn giữa hình học 3D</translation>
    </message>
    <message>
        <source>Invert 3D geometry</source>
        <translation>Đảo ngược hình học 3D</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>STL Import options</source>
        <translation>Tùy chọn nhập STL</translation>
    </message>
    <message>
        <source>Select file import options</source>
        <translation>Chọn tùy chọn nhập tệp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Tỷ lệ:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SavePrintToFileDialog</name>
    <message>
        <source>File format</source>
        <translation>Định dạng tệp</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Lưu ra CSV</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Lưu ra PDF</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScanBodiesLibraryDialog</name>
    <message>
        <source>Scan bodies library</source>
        <translation>Thư viện scan body</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Use Scan body</source>
        <translation>Dùng scan body</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Scan bodies import</source>
        <translation>Nhập scan body</translation>
    </message>
    <message>
        <source>Found %1 scan bodies ready to import</source>
        <translation>Đã tìm thấy %1 scan body sẵn sàng để nhập</translation>
    </message>
    <message>
        <source>Error during importing library</source>
        <translation>Lỗi khi nhập thư viện</translation>
    </message>
    <message>
        <source>Imported %1 scan bodies.
Skiped %2 scan bodies.
Overwritten %3 scan bodies.</source>
        <translation>Đã nhập %1 scan body.
Bỏ qua %2 scan body.
Ghi đè %3 scan body.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ScrollTextWidget</name>
    <message>
        <source>Edit note</source>
        <translation>Sửa ghi chú</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SelectionTabWidget</name>
    <message>
        <source>Selection</source>
        <translation>Vùng chọn</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Đảo ngược</translation>
    </message>
    <message>
        <source>Brush size:</source>
        <translation>Kích thước cọ:</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SemiAutomaticSetupDialog</name>
    <message>
        <source>Semi automatic setup settings</source>
        <translation>Cài đặt setup bán tự động</translation>
    </message>
    <message>
        <source>Current contour length: </source>
        <translation>Chiều dài đường viền hiện tại: </translation>
    </message>
    <message>
        <source>Current width 3-3: </source>
        <translation>Độ rộng 3-3 hiện tại: </translation>
    </message>
    <message>
        <source>Current width 6-6: </source>
        <translation>Độ rộng 6-6 hiện tại: </translation>
    </message>
    <message>
        <source>Current height: </source>
        <translation>Chiều cao hiện tại: </translation>
    </message>
    <message>
        <source>Current length: </source>
        <translation>Chiều dài hiện tại: </translation>
    </message>
    <message>
        <source>Upper arch</source>
        <translation>Cung trên</translation>
    </message>
    <message>
        <source>Lower arch</source>
        <translation>Cung dưới</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Select brackets library</source>
        <translation>Chọn thư viện mắc cài</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Mắc cài</translation>
    </message>
    <message>
        <source>Please select bracket set for upper arch</source>
        <translation>Vui lòng chọn bộ mắc cài cho cung trên</translation>
    </message>
    <message>
        <source>Please select bracket set for lower arch</source>
        <translation>Vui lòng chọn bộ mắc cài cho cung dưới</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SendFeedbackDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <source> User info </source>
        <translation> Thông tin người dùng </translation>
    </message>
    <message>
        <source> Feedback info </source>
        <translation> Thông tin phản hồi </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Điện thoại:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Chủ đề:</translation>
    </message>
    <message>
        <source>Send this feedback also to my email</source>
        <translation>Gửi phản hồi này tới e-mail của tôi nữa</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Email error</source>
        <translation>Lỗi e-mail</translation>
    </message>
    <message>
        <source>Email is incorrect. Please check and enter again</source>
        <translation>E-mail không đúng. Vui lòng kiểm tra và nhập lại</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>The mail account is not set up.</source>
        <translation>Tài khoản thư chưa được thiết lập.</translation>
    </message>
    <message>
        <source>Message sent!

</source>
        <translation>Đã gửi tin nhắn!

</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ShortcutsDialog</name>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Gán</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Đặt lại mặc định</translation>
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
        <translation>Xác định phím tắt</translation>
    </message>
    <message>
        <source>Assign new shortcut</source>
        <translation>Gán phím tắt mới</translation>
    </message>
    <message>
        <source>Shortcut for selected operation:</source>
        <translation>Phím tắt cho thao tác đã chọn:</translation>
    </message>
    <message>
        <source>New shortcut is already assigned to:</source>
        <translation>Phím tắt mới đã được gán cho:</translation>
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
        <translation>Cắt đối tượng 3D bằng mặt phẳng</translation>
    </message>
    <message>
        <source>Cut (inside)</source>
        <translation>Cắt (bên trong)</translation>
    </message>
    <message>
        <source>Cut (outside)</source>
        <translation>Cắt (bên ngoài)</translation>
    </message>
    <message>
        <source>Cut (upper part)</source>
        <translation>Cắt (phần trên)</translation>
    </message>
    <message>
        <source>Cut (lower part)</source>
        <translation>Cắt (phần dưới)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>No point of the cutting polygon is picked yet. Pick its points with right clicks in a 3D view.</source>
        <translation>Chưa chọn điểm nào của đa giác cắt. Hãy chọn các điểm bằng nhấp chuột phải trong khung nhìn 3D.</translation>
    </message>
    <message>
        <source>The edge from the last point back to the first crosses another edge of the polygon. Cancel and pick the points again.</source>
        <translation>Cạnh từ điểm cuối về điểm đầu cắt một cạnh khác của đa giác. Hãy hủy và chọn lại các điểm.</translation>
    </message>
    <message>
        <source>Check if plane &apos;back&apos; and &apos;front&apos; positions are outside object structure</source>
        <translation>Kiểm tra xem vị trí mặt phẳng &apos;sau&apos; và &apos;trước&apos; có nằm ngoài cấu trúc đối tượng không</translation>
    </message>
    <message>
        <source>Cutting 3D object error</source>
        <translation>Lỗi cắt đối tượng 3D</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::SurgicalGuideDialog</name>
    <message>
        <source>Surgical Guide</source>
        <translation>Máng hướng dẫn phẫu thuật</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Patient name</source>
        <translation>Tên bệnh nhân</translation>
    </message>
    <message>
        <source>Journal number</source>
        <translation>Số hồ sơ</translation>
    </message>
    <message>
        <source>Virtual surgery plan type</source>
        <translation>Loại kế hoạch phẫu thuật ảo</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Cả hai</translation>
    </message>
    <message>
        <source>Lower jaw objects</source>
        <translation>Đối tượng hàm dưới</translation>
    </message>
    <message>
        <source>Before treatment objects</source>
        <translation>Đối tượng trước điều trị</translation>
    </message>
    <message>
        <source>After treatment objects</source>
        <translation>Đối tượng sau điều trị</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TabVisibility</name>
    <message>
        <source>Move tab up</source>
        <translation>Chuyển thẻ lên</translation>
    </message>
    <message>
        <source>Move tab down</source>
        <translation>Chuyển thẻ xuống</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TakePictureDialog</name>
    <message>
        <source>Take picture</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message>
        <source>Picture location</source>
        <translation>Vị trí ảnh</translation>
    </message>
    <message>
        <source>Inside model file</source>
        <translation>Trong tệp mô hình</translation>
    </message>
    <message>
        <source>In global picture directory</source>
        <translation>Trong thư mục ảnh chung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Keep proportion</source>
        <translation>Giữ tỷ lệ</translation>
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
        <translation>Inch</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TeethSegmentationBatchDialog</name>
    <message>
        <source>Add files</source>
        <translation>Thêm tệp</translation>
    </message>
    <message>
        <source>Remove unselected files</source>
        <translation>Xóa các tệp không chọn</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Teeth segmentation batch mode</source>
        <translation>Chế độ phân đoạn răng hàng loạt</translation>
    </message>
    <message>
        <source>Added files</source>
        <translation>Các tệp đã thêm</translation>
    </message>
    <message>
        <source>Adding files to batch mode</source>
        <translation>Đang thêm tệp vào chế độ hàng loạt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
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
        <translation>Chất lượng thấp</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Chất lượng tiêu chuẩn</translation>
    </message>
    <message>
        <source>High quality (requires more VRAM on graphics card)</source>
        <translation>Chất lượng cao (cần nhiều VRAM hơn trên card đồ họa)</translation>
    </message>
    <message>
        <source>Volume texture quality</source>
        <translation>Chất lượng kết cấu khối thể tích</translation>
    </message>
    <message>
        <source>Select quality of volume visualization</source>
        <translation>Chọn chất lượng hiển thị khối thể tích</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TipDialog</name>
    <message>
        <source>Tips</source>
        <translation>Mẹo</translation>
    </message>
    <message>
        <source>Show tips</source>
        <translation>Hiện mẹo</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothChart</name>
    <message>
        <source>Tooth %1</source>
        <translation>Răng %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ToothColorPicker</name>
    <message>
        <source>Tooth color</source>
        <translation>Màu răng</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Bảng màu</translation>
    </message>
    <message>
        <source>Apply to all teeth</source>
        <translation>Áp dụng cho tất cả răng</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Màu tùy chỉnh</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::TreatmentScheduleWizard</name>
    <message>
        <source>Treatment schedule</source>
        <translation>Kế hoạch điều trị</translation>
    </message>
    <message>
        <source>1. Main problem</source>
        <translation>1. Vấn đề chính</translation>
    </message>
    <message>
        <source>2. Do this person need pre-treatment orthodontic?</source>
        <translation>2. Người này có cần điều trị trước chỉnh nha không?</translation>
    </message>
    <message>
        <source>3. Diagnosis</source>
        <translation>3. Chẩn đoán</translation>
    </message>
    <message>
        <source>4. Treatment schedule</source>
        <translation>4. Kế hoạch điều trị</translation>
    </message>
    <message>
        <source>5. Other info</source>
        <translation>5. Thông tin khác</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Tên khí cụ</translation>
    </message>
    <message>
        <source>Device time</source>
        <translation>Thời gian khí cụ</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Thêm khí cụ</translation>
    </message>
    <message>
        <source>Save device</source>
        <translation>Lưu khí cụ</translation>
    </message>
    <message>
        <source>Remove selected device</source>
        <translation>Xóa khí cụ đã chọn</translation>
    </message>
    <message>
        <source>Please fill device&apos;s name</source>
        <translation>Vui lòng nhập tên khí cụ</translation>
    </message>
    <message>
        <source>Add device info</source>
        <translation>Thêm thông tin khí cụ</translation>
    </message>
    <message>
        <source>Wire name</source>
        <translation>Tên dây cung</translation>
    </message>
    <message>
        <source>Wire time</source>
        <translation>Thời gian dây cung</translation>
    </message>
    <message>
        <source>Add Wire</source>
        <translation>Thêm dây cung</translation>
    </message>
    <message>
        <source>Save Wire</source>
        <translation>Lưu dây cung</translation>
    </message>
    <message>
        <source>Remove selected Wire</source>
        <translation>Xóa dây cung đã chọn</translation>
    </message>
    <message>
        <source>Please fill wire&apos;s name</source>
        <translation>Vui lòng nhập tên dây cung</translation>
    </message>
    <message>
        <source>Add wire info</source>
        <translation>Thêm thông tin dây cung</translation>
    </message>
    <message>
        <source>Treatment name</source>
        <translation>Tên điều trị</translation>
    </message>
    <message>
        <source>Treatment time</source>
        <translation>Thời gian điều trị</translation>
    </message>
    <message>
        <source>Add Treatment</source>
        <translation>Thêm điều trị</translation>
    </message>
    <message>
        <source>Save Treatment</source>
        <translation>Lưu điều trị</translation>
    </message>
    <message>
        <source>Remove selected Treatment</source>
        <translation>Xóa điều trị đã chọn</translation>
    </message>
    <message>
        <source>Please fill treatment&apos;s name</source>
        <translation>Vui lòng nhập tên điều trị</translation>
    </message>
    <message>
        <source>Add treatment info</source>
        <translation>Thêm thông tin điều trị</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>CÓ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>KHÔNG</translation>
    </message>
    <message>
        <source>Treatment goal</source>
        <translation>Mục tiêu điều trị</translation>
    </message>
    <message>
        <source>Treatment main description</source>
        <translation>Mô tả chính về điều trị</translation>
    </message>
    <message>
        <source>Used brackets</source>
        <translation>Mắc cài đã dùng</translation>
    </message>
    <message>
        <source>Used medical devices</source>
        <translation>Thiết bị y tế đã dùng</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Dây cung</translation>
    </message>
    <message>
        <source>Visits frequency</source>
        <translation>Tần suất tái khám</translation>
    </message>
    <message>
        <source>Additional treatments</source>
        <translation>Điều trị bổ sung</translation>
    </message>
    <message>
        <source>Treatment recomendations</source>
        <translation>Khuyến nghị điều trị</translation>
    </message>
    <message>
        <source>Retention recomendations</source>
        <translation>Khuyến nghị duy trì</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Defined sequences</source>
        <translation>Các chuỗi đã xác định</translation>
    </message>
    <message>
        <source>Add sequence for crowding &lt; 4 mm</source>
        <translation>Thêm chuỗi cho chen chúc &lt; 4 mm</translation>
    </message>
    <message>
        <source>Add sequence for crowding &gt; 4 mm</source>
        <translation>Thêm chuỗi cho chen chúc &gt; 4 mm</translation>
    </message>
    <message>
        <source>Please enter correct number of weeks</source>
        <translation>Vui lòng nhập số tuần chính xác</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VectorsTabWidget</name>
    <message>
        <source>Vectors</source>
        <translation>Vectơ</translation>
    </message>
    <message>
        <source>Show vector lines</source>
        <translation>Hiện đường vectơ</translation>
    </message>
    <message>
        <source>Add new calculation</source>
        <translation>Thêm phép tính mới</translation>
    </message>
    <message>
        <source>Add new vector</source>
        <translation>Thêm vectơ mới</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Các phép tính</translation>
    </message>
    <message>
        <source>Input vectors</source>
        <translation>Vectơ đầu vào</translation>
    </message>
    <message>
        <source>Change vector magnitude</source>
        <translation>Thay đổi độ lớn vectơ</translation>
    </message>
    <message>
        <source>Align view to plane</source>
        <translation>Căn khung nhìn theo mặt phẳng</translation>
    </message>
    <message>
        <source>Change calculation name</source>
        <translation>Đổi tên phép tính</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Xóa phép tính</translation>
    </message>
    <message>
        <source>Make calculation copy</source>
        <translation>Tạo bản sao phép tính</translation>
    </message>
    <message>
        <source>Show vector coordinates</source>
        <translation>Hiện tọa độ vectơ</translation>
    </message>
    <message>
        <source>Current selected calculation: </source>
        <translation>Phép tính đang chọn: </translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Đầu vào</translation>
    </message>
    <message>
        <source>Add new vector by double click on model</source>
        <translation>Thêm vectơ mới bằng cách nhấp đúp lên mô hình</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Cut by plane</source>
        <translation>Cắt bằng mặt phẳng</translation>
    </message>
    <message>
        <source>Clear cut</source>
        <translation>Xóa mặt cắt</translation>
    </message>
    <message>
        <source>Distance to plane from second POA</source>
        <translation>Khoảng cách tới mặt phẳng từ điểm đặt lực thứ hai</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Create new calculation first!</source>
        <translation>Hãy tạo phép tính mới trước!</translation>
    </message>
    <message>
        <source>Calculation #</source>
        <translation>Phép tính số</translation>
    </message>
    <message>
        <source>Position </source>
        <translation>Vị trí </translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Xoay </translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Lực:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Errir</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Cant add more vectors to this calculation</source>
        <translation>Không thể thêm vectơ vào phép tính này nữa</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Phép tính</translation>
    </message>
    <message>
        <source>Input calculation name:</source>
        <translation>Nhập tên phép tính:</translation>
    </message>
    <message>
        <source>Remove?</source>
        <translation>Xóa?</translation>
    </message>
    <message>
        <source>Do you want remove this calculation? This action can not be undone!</source>
        <translation>Bạn có muốn xóa phép tính này? Không thể hoàn tác thao tác này!</translation>
    </message>
    <message>
        <source>Vector force</source>
        <translation>Lực vectơ</translation>
    </message>
    <message>
        <source>Input new vector force in</source>
        <translation>Nhập lực vectơ mới theo</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>Điểm bắt đầu</translation>
    </message>
    <message>
        <source>Vector coordinates</source>
        <translation>Tọa độ vectơ</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VersionHistoryDialog</name>
    <message>
        <source>Vexaplan version 3.0</source>
        <translation>Vexaplan phiên bản 3.0</translation>
    </message>
    <message>
        <source>MacOS support</source>
        <translation>Hỗ trợ macOS</translation>
    </message>
    <message>
        <source>Undo/Redo support in all functions</source>
        <translation>Hoàn tác/Làm lại trong mọi chức năng</translation>
    </message>
    <message>
        <source>Teeth segmentation support</source>
        <translation>Hỗ trợ phân đoạn răng</translation>
    </message>
    <message>
        <source>Different skins</source>
        <translation>Nhiều giao diện khác nhau</translation>
    </message>
    <message>
        <source>Multiple planes support</source>
        <translation>Hỗ trợ nhiều mặt phẳng</translation>
    </message>
    <message>
        <source>Vexaplan version 2.8</source>
        <translation>Vexaplan phiên bản 2.8</translation>
    </message>
    <message>
        <source>Adding and calibrating images to the model</source>
        <translation>Thêm và hiệu chuẩn ảnh vào mô hình</translation>
    </message>
    <message>
        <source>Superimposition of condyle points using XRay picture</source>
        <translation>Chồng điểm lồi cầu bằng ảnh X-quang</translation>
    </message>
    <message>
        <source>1:1 model printouts</source>
        <translation>In mô hình 1:1</translation>
    </message>
    <message>
        <source>Changes in STL export</source>
        <translation>Thay đổi trong xuất STL</translation>
    </message>
    <message>
        <source>Vexaplan version 2.6</source>
        <translation>Vexaplan phiên bản 2.6</translation>
    </message>
    <message>
        <source>Teeth with brackets placement on arches</source>
        <translation>Đặt răng có mắc cài lên cung răng</translation>
    </message>
    <message>
        <source>Virtual articulator</source>
        <translation>Giá khớp ảo</translation>
    </message>
    <message>
        <source>Export to STL</source>
        <translation>Xuất ra STL</translation>
    </message>
    <message>
        <source>Calculation of the best occlusion translation</source>
        <translation>Tính tịnh tiến khớp cắn tốt nhất</translation>
    </message>
    <message>
        <source>Vexaplan version 2.4</source>
        <translation>Vexaplan phiên bản 2.4</translation>
    </message>
    <message>
        <source>3 types of grid in all dimensions</source>
        <translation>3 loại lưới ở mọi chiều</translation>
    </message>
    <message>
        <source>Additional text help (guide) to overjet</source>
        <translation>Trợ giúp văn bản bổ sung (hướng dẫn) cho độ cắn chìa</translation>
    </message>
    <message>
        <source>Symetry calculated along grid</source>
        <translation>Đối xứng tính dọc theo lưới</translation>
    </message>
    <message>
        <source>New tab with pictures</source>
        <translation>Thẻ mới cho ảnh</translation>
    </message>
    <message>
        <source>Vexaplan version 2.0</source>
        <translation>Vexaplan phiên bản 2.0</translation>
    </message>
    <message>
        <source>PAR-index analysis</source>
        <translation>Phân tích chỉ số PAR</translation>
    </message>
    <message>
        <source>3D occlusion</source>
        <translation>Khớp cắn 3D</translation>
    </message>
    <message>
        <source>&apos;Shadow tooth&apos; with initial position for setup tooth movement</source>
        <translation>&apos;Răng bóng&apos; với vị trí ban đầu cho di chuyển răng trong setup</translation>
    </message>
    <message>
        <source>Lock arch position possibility</source>
        <translation>Có thể khóa vị trí cung răng</translation>
    </message>
    <message>
        <source>Vexaplan version 1.6</source>
        <translation>Vexaplan phiên bản 1.6</translation>
    </message>
    <message>
        <source>Guides tool</source>
        <translation>Công cụ hướng dẫn</translation>
    </message>
    <message>
        <source>New language versions and automatical handling of them</source>
        <translation>Các phiên bản ngôn ngữ mới và xử lý tự động</translation>
    </message>
    <message>
        <source>Showing and handling 3D arch</source>
        <translation>Hiển thị và xử lý cung 3D</translation>
    </message>
    <message>
        <source>Vexaplan version 1.4</source>
        <translation>Vexaplan phiên bản 1.4</translation>
    </message>
    <message>
        <source>Arch length measurements</source>
        <translation>Đo chiều dài cung răng</translation>
    </message>
    <message>
        <source>Ruler (visibility is configurable)</source>
        <translation>Thước (có thể cấu hình hiển thị)</translation>
    </message>
    <message>
        <source>Configuration of decimal separator</source>
        <translation>Cấu hình dấu thập phân</translation>
    </message>
    <message>
        <source>Vexaplan version 1.2</source>
        <translation>Vexaplan phiên bản 1.2</translation>
    </message>
    <message>
        <source>Improved teeth transparency</source>
        <translation>Cải thiện độ trong suốt của răng</translation>
    </message>
    <message>
        <source>Right panel possible to hide</source>
        <translation>Có thể ẩn bảng bên phải</translation>
    </message>
    <message>
        <source>Memory of last read model path</source>
        <translation>Ghi nhớ đường dẫn đọc mô hình gần nhất</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Lịch sử phiên bản</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::ViewPictureWidget</name>
    <message>
        <source>View picture</source>
        <translation>Xem ảnh</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Chiều dài [mm]</translation>
    </message>
    <message>
        <source>Set picture as cephalometry</source>
        <translation>Đặt ảnh làm phim đo sọ</translation>
    </message>
    <message>
        <source>Nose direction</source>
        <translation>Hướng mũi</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Mirror vertically</source>
        <translation>Lật dọc</translation>
    </message>
    <message>
        <source>Mirror horizontally</source>
        <translation>Lật ngang</translation>
    </message>
    <message>
        <source>Right mouse click to pick first calibration point</source>
        <translation>Nhấp chuột phải để chọn điểm hiệu chuẩn thứ nhất</translation>
    </message>
    <message>
        <source>Right mouse click to pick second calibration point</source>
        <translation>Nhấp chuột phải để chọn điểm hiệu chuẩn thứ hai</translation>
    </message>
    <message>
        <source>Set the distance of the points in Length [mm] and press Calibrate</source>
        <translation>Đặt khoảng cách giữa các điểm trong Chiều dài [mm] rồi nhấn Hiệu chuẩn</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Hiệu chuẩn</translation>
    </message>
    <message>
        <source>The calibrated picture would be larger than a picture may be stored. Pick two points further apart or give a shorter length.</source>
        <translation>Ảnh đã hiệu chuẩn sẽ lớn hơn mức có thể lưu. Hãy chọn hai điểm cách xa nhau hơn hoặc nhập chiều dài ngắn hơn.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::VirtualArticulatorTabWidget</name>
    <message>
        <source>Pick condyle points</source>
        <translation>Chọn các điểm lồi cầu</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Rotation around condyles</source>
        <translation>Xoay quanh các lồi cầu</translation>
    </message>
    <message>
        <source>Rotation around right condyle</source>
        <translation>Xoay quanh lồi cầu phải</translation>
    </message>
    <message>
        <source>Rotation around left condyle</source>
        <translation>Xoay quanh lồi cầu trái</translation>
    </message>
    <message>
        <source>Protrusion</source>
        <translation>Đưa hàm ra trước</translation>
    </message>
    <message>
        <source>Articulator examine</source>
        <translation>Khám bằng giá khớp</translation>
    </message>
    <message>
        <source>Right condyle eminence angle</source>
        <translation>Góc lồi khớp của lồi cầu phải</translation>
    </message>
    <message>
        <source>Left condyle eminence angle</source>
        <translation>Góc lồi khớp của lồi cầu trái</translation>
    </message>
    <message>
        <source>XRay picture</source>
        <translation>Ảnh X-quang</translation>
    </message>
    <message>
        <source>Front XRay picture</source>
        <translation>Ảnh X-quang mặt trước</translation>
    </message>
    <message>
        <source>Show animation</source>
        <translation>Hiện hoạt ảnh</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>độ</translation>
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
        <translation>Xoay</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Duzirurud</source>
        <translation>Duzirurud</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Há miệng</translation>
    </message>
    <message>
        <source>Laterotrusion</source>
        <translation>Vận động sang bên</translation>
    </message>
    <message>
        <source>Posselt Front</source>
        <translation>Posselt mặt trước</translation>
    </message>
    <message>
        <source>MVC</source>
        <translation>MVC</translation>
    </message>
    <message>
        <source>Chewing Right</source>
        <translation>Nhai bên phải</translation>
    </message>
    <message>
        <source>Chewing Left</source>
        <translation>Nhai bên trái</translation>
    </message>
    <message>
        <source>Chewing</source>
        <translation>Nhai</translation>
    </message>
    <message>
        <source>Unknown examine</source>
        <translation>Lần khám không xác định</translation>
    </message>
    <message>
        <source>The device has no vertex left of the middle: the left condyle point is put at the middle.</source>
        <translation>Thiết bị không có đỉnh nào bên trái điểm giữa: điểm lồi cầu trái được đặt ở giữa.</translation>
    </message>
    <message>
        <source>The device has no vertex right of the middle: the right condyle point is put at the middle.</source>
        <translation>Thiết bị không có đỉnh nào bên phải điểm giữa: điểm lồi cầu phải được đặt ở giữa.</translation>
    </message>
    <message>
        <source>The device has no vertex off the middle: both condyle points are put at the middle.</source>
        <translation>Thiết bị không có đỉnh nào ngoài điểm giữa: cả hai điểm lồi cầu được đặt ở giữa.</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WaferTabWidget</name>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Maxilla</source>
        <translation>Hàm trên</translation>
    </message>
    <message>
        <source>Mandible</source>
        <translation>Hàm dưới</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Creating wafer...</source>
        <translation>Đang tạo máng phẫu thuật...</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Máng phẫu thuật</translation>
    </message>
    <message>
        <source>Show the wafer first.</source>
        <translation>Hãy hiện máng phẫu thuật trước.</translation>
    </message>
    <message>
        <source>No tooth but the third molars carries a placed and accepted bracket.</source>
        <translation>Ngoài răng khôn, không răng nào mang mắc cài đã đặt và đã chấp nhận.</translation>
    </message>
    <message>
        <source>Creating wafer error</source>
        <translation>Lỗi tạo máng phẫu thuật</translation>
    </message>
    <message>
        <source>Error during wafer creation</source>
        <translation>Lỗi khi tạo máng phẫu thuật</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WhereAddResources</name>
    <message>
        <source>Where to add?</source>
        <translation>Thêm vào đâu?</translation>
    </message>
    <message>
        <source>Main model</source>
        <translation>Mô hình chính</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Mô hình đang hoạt động</translation>
    </message>
    <message>
        <source>Where do you want to add resources?</source>
        <translation>Bạn muốn thêm tài nguyên vào đâu?</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::WizardFrame</name>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Zelk::Components::YesNoDialog</name>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Downloader</name>
    <message>
        <source>Change dir error</source>
        <translation>Lỗi đổi thư mục</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Lỗi đổi thư mục (hết thời gian)</translation>
    </message>
    <message>
        <source>Can not open file for writing</source>
        <translation>Không thể mở tệp để ghi</translation>
    </message>
    <message>
        <source>Get file error</source>
        <translation>Lỗi lấy tệp</translation>
    </message>
    <message>
        <source>Get file error (timeout)</source>
        <translation>Lỗi lấy tệp (hết thời gian)</translation>
    </message>
    <message>
        <source>Delete file error</source>
        <translation>Lỗi xóa tệp</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Lỗi xóa tệp (hết thời gian)</translation>
    </message>
    <message>
        <source>Rename file error</source>
        <translation>Lỗi đổi tên tệp</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpClient</name>
    <message>
        <source>Operation aborted</source>
        <translation>Thao tác bị hủy</translation>
    </message>
    <message>
        <source>No server host given</source>
        <translation>Chưa nhập máy chủ</translation>
    </message>
    <message>
        <source>The server sent no greeting</source>
        <translation>Máy chủ không gửi lời chào</translation>
    </message>
    <message>
        <source>Unexpected server greeting: %1</source>
        <translation>Lời chào bất thường từ máy chủ: %1</translation>
    </message>
    <message>
        <source>Invalid directory name</source>
        <translation>Tên thư mục không hợp lệ</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Tên tệp không hợp lệ</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Hết bộ nhớ</translation>
    </message>
    <message>
        <source>The target of the download is not open for writing</source>
        <translation>Đích tải xuống chưa được mở để ghi</translation>
    </message>
    <message>
        <source>No source for the upload</source>
        <translation>Không có nguồn để tải lên</translation>
    </message>
    <message>
        <source>The source of the upload is not readable</source>
        <translation>Không đọc được nguồn tải lên</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>Could not start the FTP session</source>
        <translation>Không thể bắt đầu phiên FTP</translation>
    </message>
    <message>
        <source>Could not write the downloaded data: %1</source>
        <translation>Không ghi được dữ liệu đã tải xuống: %1</translation>
    </message>
    <message>
        <source>The certificate of the server %1 is not trusted by this system (%2)</source>
        <translation>Chứng chỉ của máy chủ %1 không được hệ thống này tin cậy (%2)</translation>
    </message>
    <message>
        <source>The server did not take the whole upload</source>
        <translation>Máy chủ không nhận hết dữ liệu tải lên</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::FtpHandler</name>
    <message>
        <source>connecting to the order server</source>
        <translation>đang kết nối tới máy chủ đơn hàng</translation>
    </message>
    <message>
        <source>logging in to the order server</source>
        <translation>đang đăng nhập vào máy chủ đơn hàng</translation>
    </message>
    <message>
        <source>closing the connection</source>
        <translation>đang đóng kết nối</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1).</source>
        <translation>Máy chủ đơn hàng không hoàn tất yêu cầu (%1).</translation>
    </message>
    <message>
        <source>The order server did not complete the request (%1): %2</source>
        <translation>Máy chủ đơn hàng không hoàn tất yêu cầu (%1): %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message>
        <source>Could not read the file to upload: %1</source>
        <translation>Không đọc được tệp cần tải lên: %1</translation>
    </message>
    <message>
        <source>The client id and the bar code must be numbers.</source>
        <translation>ID khách hàng và mã vạch phải là số.</translation>
    </message>
    <message>
        <source>entering %1</source>
        <translation>đang vào %1</translation>
    </message>
    <message>
        <source>listing %1</source>
        <translation>đang liệt kê %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>đang tạo %1</translation>
    </message>
    <message>
        <source>downloading %1</source>
        <translation>đang tải xuống %1</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>đang xóa %1</translation>
    </message>
    <message>
        <source>entering the client directory</source>
        <translation>đang vào thư mục khách hàng</translation>
    </message>
    <message>
        <source>listing the client directory</source>
        <translation>đang liệt kê thư mục khách hàng</translation>
    </message>
    <message>
        <source>reading order %1</source>
        <translation>đang đọc đơn hàng %1</translation>
    </message>
    <message>
        <source>reading the record of order %1</source>
        <translation>đang đọc bản ghi đơn hàng %1</translation>
    </message>
    <message>
        <source>returning to the client directory</source>
        <translation>đang quay lại thư mục khách hàng</translation>
    </message>
    <message>
        <source>entering the order directory</source>
        <translation>đang vào thư mục đơn hàng</translation>
    </message>
    <message>
        <source>listing the order directory</source>
        <translation>đang liệt kê thư mục đơn hàng</translation>
    </message>
    <message>
        <source>renaming %1</source>
        <translation>đang đổi tên %1</translation>
    </message>
    <message>
        <source>Local or remote file path are empty.</source>
        <translation>Đường dẫn tệp cục bộ hoặc từ xa trống.</translation>
    </message>
    <message>
        <source>Local file do not exists.</source>
        <translation>Tệp cục bộ không tồn tại.</translation>
    </message>
    <message>
        <source>Could not remove existing file in temporary directory.</source>
        <translation>Không thể xóa tệp hiện có trong thư mục tạm.</translation>
    </message>
    <message>
        <source>Could not copy file to temporary directory.</source>
        <translation>Không thể sao chép tệp vào thư mục tạm.</translation>
    </message>
    <message>
        <source>uploading %1</source>
        <translation>đang tải lên %1</translation>
    </message>
    <message>
        <source>Could not remove file in temporary directory.</source>
        <translation>Không thể xóa tệp trong thư mục tạm.</translation>
    </message>
    <message>
        <source>Model is being examined. Contact Halvec&apos;s office for more information.</source>
        <translation>Mô hình đang được kiểm tra. Liên hệ văn phòng Halvec để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>Order for alingers is pending. Contact Halvec&apos;s office for more information.</source>
        <translation>Đơn hàng khay trong suốt đang chờ. Liên hệ văn phòng Halvec để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>Unrecognized error. Please contact Halvec&apos;s office for more information.</source>
        <translation>Lỗi không xác định. Vui lòng liên hệ văn phòng Halvec để biết thêm thông tin.</translation>
    </message>
    <message>
        <source>reading the order record</source>
        <translation>đang đọc bản ghi đơn hàng</translation>
    </message>
    <message>
        <source>Please enter patient&apos;s full name</source>
        <translation>Vui lòng nhập họ tên đầy đủ của bệnh nhân</translation>
    </message>
    <message>
        <source>The patient&apos;s full name is required.</source>
        <translation>Cần có họ tên đầy đủ của bệnh nhân.</translation>
    </message>
    <message>
        <source>uploading the order record</source>
        <translation>đang tải lên bản ghi đơn hàng</translation>
    </message>
    <message>
        <source>There is a order pending. Do you want to start new process for this model?</source>
        <translation>Có một đơn hàng đang chờ. Bạn có muốn bắt đầu quy trình mới cho mô hình này?</translation>
    </message>
    <message>
        <source>Order already placed. Contact Halvec&apos;s office for more information</source>
        <translation>Đơn hàng đã được đặt. Liên hệ văn phòng Halvec để biết thêm thông tin</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::TransferThread</name>
    <message>
        <source>Server connection error</source>
        <translation>Lỗi kết nối máy chủ</translation>
    </message>
    <message>
        <source>Server connection error (timeout)</source>
        <translation>Lỗi kết nối máy chủ (hết thời gian)</translation>
    </message>
    <message>
        <source>Server login error (wrong user or password)</source>
        <translation>Lỗi đăng nhập máy chủ (sai người dùng hoặc mật khẩu)</translation>
    </message>
    <message>
        <source>Server login error: %1</source>
        <translation>Lỗi đăng nhập máy chủ: %1</translation>
    </message>
    <message>
        <source>Server login error (timeout)</source>
        <translation>Lỗi đăng nhập máy chủ (hết thời gian)</translation>
    </message>
</context>
<context>
    <name>Zelk::FTP::Uploader</name>
    <message>
        <source>Create dir error (timeout)</source>
        <translation>Lỗi tạo thư mục (hết thời gian)</translation>
    </message>
    <message>
        <source>Change dir error</source>
        <translation>Lỗi đổi thư mục</translation>
    </message>
    <message>
        <source>Change dir error (timeout)</source>
        <translation>Lỗi đổi thư mục (hết thời gian)</translation>
    </message>
    <message>
        <source>Put file error</source>
        <translation>Lỗi gửi tệp</translation>
    </message>
    <message>
        <source>Put file error (timeout)</source>
        <translation>Lỗi gửi tệp (hết thời gian)</translation>
    </message>
    <message>
        <source>File delete error (timeout)</source>
        <translation>Lỗi xóa tệp (hết thời gian)</translation>
    </message>
    <message>
        <source>File rename error</source>
        <translation>Lỗi đổi tên tệp</translation>
    </message>
    <message>
        <source>File rename error (timeout)</source>
        <translation>Lỗi đổi tên tệp (hết thời gian)</translation>
    </message>
</context>
<context>
    <name>Zelk::Implants::ImplantInserter</name>
    <message>
        <source>Implant placing</source>
        <translation>Đặt implant</translation>
    </message>
    <message>
        <source>You already have an implant on tooth %1. Are you sure you want to replace it?</source>
        <translation>Bạn đã có implant trên răng %1. Bạn có chắc muốn thay thế?</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::APIUtils</name>
    <message>
        <source>Another model is being downloaded.</source>
        <translation>Một mô hình khác đang được tải xuống.</translation>
    </message>
    <message>
        <source>The order service cannot be reached: %1</source>
        <translation>Không kết nối được dịch vụ đơn hàng: %1</translation>
    </message>
    <message>
        <source>The order service refused the log-in (HTTP %1).</source>
        <translation>Dịch vụ đơn hàng từ chối đăng nhập (HTTP %1).</translation>
    </message>
    <message>
        <source>the answer is not a list</source>
        <translation>câu trả lời không phải là danh sách</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>The model could not be downloaded: %1</source>
        <translation>Không tải xuống được mô hình: %1</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::EmailIUtils</name>
    <message>
        <source>Couldn&apos;t open the file

</source>
        <translation>Không mở được tệp

</translation>
    </message>
    <message>
        <source>The server closed the connection</source>
        <translation>Máy chủ đã đóng kết nối</translation>
    </message>
    <message>
        <source>Unexpected reply from SMTP server:

</source>
        <translation>Phản hồi bất thường từ máy chủ SMTP:

</translation>
    </message>
    <message>
        <source>The connection to the mail server is not encrypted</source>
        <translation>Kết nối tới máy chủ thư không được mã hóa</translation>
    </message>
    <message>
        <source>Failed to send message</source>
        <translation>Gửi tin nhắn thất bại</translation>
    </message>
    <message>
        <source>The mail server did not answer in time</source>
        <translation>Máy chủ thư không phản hồi kịp thời</translation>
    </message>
</context>
<context>
    <name>Zelk::Utils::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Sau</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Tiến</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Mục lục</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Trợ giúp - %1</translation>
    </message>
</context>
</TS>
