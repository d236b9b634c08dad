/*
 * Asks for a picture's name, date, description and kind, and lets the user calibrate, crop, rotate
 * or adjust it before it is accepted. The tools change m_working, a private copy made in the
 * constructor, and RefreshPreview then shows it; the caller's image is not altered. The kind
 * buttons lead through SelectPictureType to the name field, from which the caption and the state
 * of the confirm button follow. A caller sets the prefix and then the name, runs the dialog, and
 * reads the texts, flags and working picture back while the dialog still exists.
 */
#include "zelk/components/tabs/pictures/PictureInfoDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/pictures/AdjustmentPictureWidget.h"
#include "zelk/components/tabs/pictures/ImageCropper.h"
#include "zelk/components/tabs/pictures/RotatePictureWidget.h"
#include "zelk/geometry/PictureEdits.h"
#include "zelk/images/InternalImage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 500;
// The largest size of the scaled preview image: a picture of 4000 by 3000 becomes 270 by 202, one
// of 3000 by 4000 becomes 270 by 360.
const QSize kPreviewRoom(270, 370);
const QSize kButtonSize(55, 70);
// One pixel smaller than the button on each side, so that the button's edge stays visible around
// the icon.
const QSize kIconSize(53, 68);

// One kind of picture. The position in kTypes is the kind's number less one, so the order must not
// change without the code that passes kind numbers.
struct PictureType {
    // The stem of the icon's file in the resources: "front" is looked up as front.png.
    const char* icon;
    // The button's top left corner on the page. The rows lie 70 pixels apart and neighbours in a
    // row 55, exactly a button's height and width, so they touch without overlapping.
    QPoint at;
    // The untranslated name, translated where it is used. Its underscores become line breaks in a
    // drawn icon but stay in the name field.
    const char* name;
    // Selects the dark colours of a drawn icon and the value m_xray gets when the kind is chosen.
    bool xray;
};

// The program's fourteen kinds of picture, in the order of their slots.
const PictureType kTypes[] = {
    { "leftprofil", { 5, 148 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Left_Profile"), false },
    { "leftsemi", { 60, 148 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Left_Semi_Profile"), false },
    { "front", { 115, 148 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Anfas"), false },
    { "smile", { 280, 148 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Smile"), false },
    { "rightsemi", { 170, 148 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Right_Semi_Profile"), false },
    { "rightprofil", { 225, 148 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Right_Profile"), false },
    { "cephalometry", { 90, 288 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Cephalometry"), true },
    { "pantomogram", { 145, 288 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Pantomogram"), true },
    { "pa", { 200, 288 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "PA"), true },
    { "maxilla", { 90, 218 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Maxilla"), false },
    { "mandible", { 200, 218 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Mandible"), false },
    { "occlusion", { 145, 218 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Occlusion"), false },
    { "rightinmounth", { 35, 218 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Right_In_Mounth"), false },
    { "leftinmounth", { 255, 218 }, QT_TRANSLATE_NOOP("PictureInfoDialog", "Left_In_Mounth"), false },
};
// Five places, 55 pixels apart like the kind buttons; the row at 358 follows 70 below the one at
// 288.
constexpr int kUserTagX[] = { 35, 90, 145, 200, 255 };
constexpr int kUserTagY = 358;

// The type's icon from the program's resources; where they are not shipped, a drawn stand-in that
// names the type.
QIcon TypeIcon(const PictureType& type)
{
    // A pixmap loaded from a missing resource is null rather than an error, and that is what
    // selects the drawn icon.
    QPixmap pixmap(QStringLiteral(":/resources/pictures/%1.png").arg(QLatin1String(type.icon)));
    if (!pixmap.isNull())
        return QIcon(pixmap);
    pixmap = QPixmap(kIconSize);
    pixmap.fill(type.xray ? QColor(60, 60, 70) : QColor(235, 225, 205));
    QPainter painter(&pixmap);
    painter.setPen(type.xray ? Qt::white : Qt::black);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size;
    // without the adjustment they would fall outside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    // One word a line, each whole: the font shrinks until the longest word fits inside the frame.
    const QString label = QCoreApplication::translate("PictureInfoDialog", type.name).replace(QLatin1Char('_'), QLatin1Char('\n'));
    const QRect room = pixmap.rect().adjusted(3, 3, -3, -3);
    QFont font = painter.font();
    // Tries 9 pixels down to 5 and stops at the first size whose text fits the 47 by 62 room. If
    // none fits, the font simply keeps 5, the last size set. "Left_Semi_Profile" is measured as
    // three lines.
    for (int size = 9; size >= 5; --size) {
        font.setPixelSize(size);
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignCenter, label);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    painter.setFont(font);
    painter.drawText(room, Qt::AlignCenter, label);
    // Painting has to be finished before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

QPushButton* TypeButton(QWidget* parent, const QIcon& icon, QPoint at)
{
    auto* button = new QPushButton(parent);
    // The same object name is given to the tool buttons as well, so a lookup by name cannot tell
    // the buttons apart; GetTypeButton finds one by its kind.
    button->setObjectName(QStringLiteral("picture"));
    button->setGeometry(QRect(at, kButtonSize));
    button->setIconSize(kIconSize);
    button->setIcon(icon);
    return button;
}

QPushButton* ToolButton(QWidget* parent, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("picture"));
    return button;
}

// The picture tools in a row under the preview, each at least as wide as its name needs in the
// skin's style; a row too long for the dialog starts further left.
void PlaceToolButtons(std::initializer_list<QPushButton*> buttons)
{
    constexpr int kLeft = 355, kGap = 2, kMinWidth = 80;
    // Starts at minus one gap, because n buttons have n - 1 gaps between them. Four buttons of 80
    // make -2 + 4 * 82 = 326.
    int total = -kGap;
    for (QPushButton* button : buttons) {
        // The size hint depends on the style sheet's font and padding, which are not applied
        // before the button is polished.
        button->ensurePolished();
        total += std::max(kMinWidth, button->sizeHint().width()) + kGap;
    }
    // Keeps 4 pixels free at the right edge. A total of 326 allows a start at 370, so the row
    // begins at 355; four buttons of 100 total 406 and start at 290, ending at 696.
    int x = std::min(kLeft, kWidth - 4 - total);
    for (QPushButton* button : buttons) {
        const int width = std::max(kMinWidth, button->sizeHint().width());
        button->setGeometry(x, 410, width, 30);
        x += width + kGap;
    }
}

QLabel* Label(QWidget* parent, const QString& text, const QRect& at)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(at);
    return label;
}

// The space left free by task bars and the like, from which the tool windows take their sizes.
// Without a primary screen a fixed size stands in, so the callers can calculate with it without a
// test.
QSize DesktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1280, 1024);
}

} // namespace

PictureInfoDialog::PictureInfoDialog(QWidget* parent, const QImage& picture, bool isLast)
    : QDialog(parent)
    , m_working(std::make_unique<Images::InternalImage>(-1))
{
    setWindowModality(Qt::WindowModal);
    // Minimum and maximum are equal, which fixes the size. The widgets are placed by absolute
    // coordinates and would not follow a resize.
    setMinimumSize(kWidth, kHeight);
    setMaximumSize(kWidth, kHeight);
    setWindowTitle(tr("Picture information"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* page = new QWidget(this);
    Label(page, tr("Prefix"), QRect(2, 10, 100, 20));
    m_prefix = new QLineEdit(page);
    m_prefix->setGeometry(2, 30, 75, 30);
    Label(page, tr("Name"), QRect(80, 10, 100, 20));
    m_name = new QLineEdit(page);
    m_name->setGeometry(80, 30, 262, 30);
    Label(page, tr("Date"), QRect(180, 10, 100, 20));
    m_date = new QDateEdit(QDate::currentDate(), page);
    m_date->setCalendarPopup(true);
    // The whole date in the skin's style, the year's last digit too.
    m_date->ensurePolished();
    m_date->setGeometry(230, 8, std::max(100, m_date->sizeHint().width()), std::max(20, m_date->sizeHint().height()));
    Label(page, tr("Description"), QRect(2, 60, 200, 20));
    m_append = new QCheckBox(tr("Append name"), page);
    m_append->setGeometry(80, 60, 200, 20);
    m_append->setStatusTip(tr("Allow add predefined name to file name"));
    // The stored choice is loaded before the box is connected to AppendSlot, so loading it does
    // not write it back.
    m_append->setChecked(ApplicationSettings::ApplicationSettings::Instance().GetAppendNameInPictureDialog());
    m_description = new QTextEdit(page);
    m_description->setGeometry(2, 80, 340, 60);
    m_caption = Label(page, QString(), QRect(375, 10, 300, 15));
    m_preview = new ViewPictureWidget(nullptr, true, false);
    m_preview->setParent(page);

    for (int type = 1; type <= 14; ++type) {
        const PictureType& t = kTypes[type - 1];
        // Kinds count from 1 and slots from 0. The first fourteen slots belong to kTypes, the next
        // five to the user's own tags.
        m_typeButtons[std::size_t(type - 1)] = TypeButton(page, TypeIcon(t), t.at);
        // The icons draw the kind; the pointer names it in the user's words.
        m_typeButtons[std::size_t(type - 1)]->setToolTip(QCoreApplication::translate("PictureInfoDialog", t.name));
    }
    const auto& general = ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
    const QDir images(QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetImagesDirectory()));
    // Tag k takes slot 14 + k and so becomes kind 15 + k. For k = 2 that is the file tag3.png, the
    // place at x = 145, slot 16 and kind 17. Buttons of unused tags are made too and merely
    // hidden, so the slots stay filled.
    for (int k = 0; k < 5; ++k) {
        // A tag file that cannot be read leaves its button without an icon.
        const QPixmap tag(images.filePath(QStringLiteral("tag%1.png").arg(k + 1)));
        QPushButton* button = TypeButton(page, tag.isNull() ? QIcon() : QIcon(tag), QPoint(kUserTagX[k], kUserTagY));
        button->setVisible(general.useUserPictureTag[k]);
        m_typeButtons[std::size_t(14 + k)] = button;
    }
    for (int type = 1; type <= kTypeCount; ++type)
        connect(m_typeButtons[std::size_t(type - 1)], &QPushButton::clicked, this, [this, type] { SelectPictureType(type); });

    m_calibrateButton = ToolButton(page, tr("Calibrate"));
    m_cropButton = ToolButton(page, QLatin1Char(' ') + tr("Crop") + QLatin1Char(' '));
    m_rotateButton = ToolButton(page, QLatin1Char(' ') + tr("Rotate") + QLatin1Char(' '));
    m_adjustmentButton = ToolButton(page, QLatin1Char(' ') + tr("Adjustment") + QLatin1Char(' '));
    PlaceToolButtons({ m_calibrateButton, m_cropButton, m_rotateButton, m_adjustmentButton });

    const QString confirm = isLast ? tr("Finish") : tr("Next");
    m_confirm = new QPushButton(QLatin1Char(' ') + confirm + QLatin1Char(' '), page);
    m_cancel = new QPushButton(QLatin1Char(' ') + tr("Cancel") + QLatin1Char(' '), page);
    m_cancelAll = new QPushButton(QLatin1Char(' ') + tr("Cancel all") + QLatin1Char(' '), page);
    // Confirm starts at 175, the middle place is 325 and the late one 475, so the buttons of 120
    // stand 30 pixels apart. For the last picture there is no "Cancel all", and Cancel moves to
    // the late place.
    const int late = int(kWidth * 0.75 - 50);
    const int middle = int(kWidth * 0.5 - 25);
    for (QPushButton* button : { m_confirm, m_cancel, m_cancelAll })
        button->setFixedWidth(120);
    m_confirm->setGeometry(kWidth / 4, 450, 120, 30);
    m_cancel->setGeometry(isLast ? late : middle, 450, 120, 30);
    m_cancelAll->setGeometry(late, 450, 120, 30);
    m_cancelAll->setVisible(!isLast);
    // Stays disabled until a name arrives through SetName, SetTypeName or typing.
    m_confirm->setEnabled(false);
    // The page has no layout, so it takes its size from the rectangle its children cover; they
    // must have been placed before this.
    page->adjustSize();

    // textEdited is sent for typing but not for setText. Names set by code therefore go through
    // RefreshCaption instead of this slot.
    connect(m_prefix, &QLineEdit::textEdited, this, &PictureInfoDialog::NameTextEditedSlot);
    connect(m_name, &QLineEdit::textEdited, this, &PictureInfoDialog::NameTextEditedSlot);
    connect(m_append, &QCheckBox::stateChanged, this, &PictureInfoDialog::AppendSlot);
    connect(m_calibrateButton, &QPushButton::clicked, this, &PictureInfoDialog::CalibrateButtonClick);
    connect(m_cropButton, &QPushButton::clicked, this, &PictureInfoDialog::CropButtonClick);
    connect(m_rotateButton, &QPushButton::clicked, this, &PictureInfoDialog::RotateButtonClick);
    connect(m_adjustmentButton, &QPushButton::clicked, this, &PictureInfoDialog::AdjustmentButtonClick);
    connect(m_confirm, &QPushButton::clicked, this, &PictureInfoDialog::OkClickSlot);
    connect(m_cancel, &QPushButton::clicked, this, &PictureInfoDialog::CancelClickSlot);
    connect(m_cancelAll, &QPushButton::clicked, this, &PictureInfoDialog::CancelAllClickSlot);

    // The working copy keeps the picture's size and is no X-ray until the user says so.
    m_working->LoadFromImage(picture, std::wstring(), std::wstring(), false, false);
    // PersonalInformationDialog::PickPictureFromDisc repeats the load above with the same
    // arguments and compares the bytes to learn whether a tool changed the picture. The arguments
    // must be kept alike in both places, or each picture would count as changed.
    m_working->SetCephalogram(false);
    m_preview->SetImage(picture.scaled(kPreviewRoom, Qt::KeepAspectRatio, Qt::FastTransformation));
    m_preview->setGeometry(355, 30, 300, 370);
}

// Defined here, where InternalImage and QScrollArea are complete types, as the smart pointers need
// to delete them.
PictureInfoDialog::~PictureInfoDialog() = default;

// Does not refresh the caption, so the prefix is to be set before SetName, which does.
void PictureInfoDialog::SetPrefix(const QString& prefix) { m_prefix->setText(prefix); }

void PictureInfoDialog::SetName(const QString& name)
{
    // Remembered apart from the field, so that SetTypeName can build on the original name however
    // often the kind is changed.
    m_baseName = name;
    m_name->setText(name);
    RefreshCaption();
}

void PictureInfoDialog::SetTypeName(const QString& text)
{
    // Builds on m_baseName and not on the field's text. With the base "scan", choosing Anfas gives
    // "scan_Anfas" and then Smile gives "scan_Smile", not both. With the box unchecked the kind's
    // name stands alone.
    m_name->setText(m_append->isChecked() ? m_baseName + QLatin1Char('_') + text : text);
    RefreshCaption();
}

void PictureInfoDialog::RefreshCaption()
{
    m_caption->setText(GetFullName());
    m_confirm->setEnabled(!m_name->text().isEmpty());
}

void PictureInfoDialog::SetDescription(const QString& description)
{
    m_description->setText(description);
    m_caption->setText(GetFullName());
}

void PictureInfoDialog::SetDate(const QDate& date) { m_date->setDate(date); }

QString PictureInfoDialog::GetPrefix() const { return m_prefix->text(); }

// Joined without a separator, so the prefix has to bring its own: "A_" and "smile" give "A_smile".
QString PictureInfoDialog::GetFullName() const { return m_prefix->text() + m_name->text(); }

QString PictureInfoDialog::GetDescription() const { return m_description->toPlainText(); }

QDate PictureInfoDialog::GetDate() const { return m_date->date(); }

bool PictureInfoDialog::IsCalibrated() const { return m_working->IsCalibrated(); }

// Read from the working picture, whose flag the calibration sets; PickPictureFromDisc uses it to
// decide whether the new picture becomes the model's X-ray.
bool PictureInfoDialog::IsCephalometry() const { return m_working->IsCephalogram(); }

// Takes the kind's number, counted from 1, and gives null for a number outside the range.
QPushButton* PictureInfoDialog::GetTypeButton(int type) const
{
    return type >= 1 && type <= kTypeCount ? m_typeButtons[std::size_t(type - 1)] : nullptr;
}

// The first fourteen kinds come from kTypes and are translated; higher numbers are the user's own
// tags, used as they were entered, so kind 15 is tag 0. m_xray is separate from the working
// picture's cephalogram flag, which is not touched here.
void PictureInfoDialog::SelectPictureType(int type)
{
    if (type <= 14) {
        m_xray = kTypes[type - 1].xray;
        SetTypeName(QCoreApplication::translate("PictureInfoDialog", kTypes[type - 1].name));
        return;
    }
    m_xray = false;
    const auto& general = ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
    SetTypeName(QString::fromStdWString(general.userPictureTag[type - 15]));
}

void PictureInfoDialog::NameTextEditedSlot(const QString& /*text*/)
{
    // A prefix alone is a name too.
    const QString caption = GetFullName();
    m_caption->setText(caption);
    m_confirm->setEnabled(!caption.isEmpty());
}

void PictureInfoDialog::AppendSlot(int /*state*/)
{
    // Written at each change of the box, so the choice is kept for the next picture even if this
    // dialog is cancelled.
    ApplicationSettings::ApplicationSettings::Instance().SetAppendNameInPictureDialog(m_append->isChecked());
}

void PictureInfoDialog::OkClickSlot() { accept(); }

void PictureInfoDialog::CancelClickSlot() { reject(); }

// Ends with a result of its own instead of the plain rejection, so that a caller working through
// several pictures can tell the two cancel buttons apart.
void PictureInfoDialog::CancelAllClickSlot() { done(kCancelAll); }

void PictureInfoDialog::RefreshPreview()
{
    // The image is asked for anew, because a tool may have replaced it since it was last read.
    // Without one the preview is given an empty image.
    const QImage* image = m_working->GetImage();
    m_preview->SetImage(image ? image->scaled(kPreviewRoom, Qt::KeepAspectRatio, Qt::FastTransformation) : QImage());
    m_preview->setGeometry(355, 27, 300, 375);
}

// Opens the calibration in a window of its own and returns at once, unlike the other tools, which
// wait for their dialog. The outcome arrives later through CalibrationDoneSlot.
void PictureInfoDialog::CalibrateButtonClick()
{
    // The view belongs to the scroll area, so replacing the window deletes the view of the
    // previous calibration. The plain pointer is cleared first so that it does not point to a
    // deleted widget.
    m_calibrationView = nullptr;
    m_calibrationWindow = std::make_unique<QScrollArea>();
    m_calibrationWindow->setFrameShape(QFrame::NoFrame);
    m_calibrationView = new ViewPictureWidget(m_calibrationWindow.get(), true, true);
    m_calibrationWindow->setWidget(m_calibrationView);
    connect(m_calibrationView, &ViewPictureWidget::CalibrationDone, this, &PictureInfoDialog::CalibrationDoneSlot);
    m_calibrationView->SetCalibrationMode(true);
    if (const QImage* image = m_working->GetImage())
        m_calibrationView->SetImage(*image);
    const QSize desktop = DesktopSize();
    const QSize view = m_calibrationView->size();
    // Each side is handled alone. On a desktop of 1920 by 1040, a view of 4000 by 900 gets a
    // window of 1820 by 900 and scrolls sideways.
    m_calibrationWindow->resize(view.width() > desktop.width() ? desktop.width() - 100 : view.width(),
        view.height() > desktop.height() ? desktop.height() - 100 : view.height());
    // show does not block, so the modality is what keeps the user from cropping or rotating the
    // working picture while it is being calibrated.
    m_calibrationWindow->setWindowModality(Qt::ApplicationModal);
    m_calibrationWindow->show();
}

// Takes over the result only if the view says that it is calibrated; otherwise the working picture
// and its flags stay as they were. The image is replaced first and the flags are set on the
// result.
void PictureInfoDialog::CalibrationDoneSlot()
{
    if (!m_calibrationView || !m_calibrationView->IsCalibrated())
        return;
    Geometry::PictureEdits::ReplaceImageUnrecorded(*m_working, m_calibrationView->GetImage());
    m_working->SetCalibrated(true);
    m_working->SetCephalogram(m_calibrationView->IsSetAsCephalometry());
    m_working->SetNoseDirectionRight(m_calibrationView->IsNoseDirectionRight());
    RefreshPreview();
}

void PictureInfoDialog::CropButtonClick()
{
    const QImage* image = m_working->GetImage();
    // The dialog owns the cropper, so the cropped image is fetched while the dialog is still in
    // scope.
    QDialog dialog;
    dialog.setWindowTitle(tr("Crop picture"));
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QGridLayout(&dialog);
    auto* cropper = new ImageCropper(&dialog);
    // Lets the user draw a rectangle of any shape, not tied to a ratio of its sides.
    cropper->setProportionFixed(false);
    if (image)
        cropper->setImage(QPixmap::fromImage(*image));
    cropper->setBackgroundColor(Qt::lightGray);
    cropper->setCroppingRectBorderColor(Qt::magenta);
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    layout->addWidget(cropper, 0, 0);
    layout->addWidget(apply, 1, 0);
    layout->addWidget(cancel, 2, 0);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.resize(800, 600);
    if (UserDialogs::Current().ExecDialog(&dialog)) {
        // A rectangle wholly off the picture takes nothing: the picture stays.
        const QPixmap cropped = cropper->getCroppedImage();
        if (!cropped.isNull())
            Geometry::PictureEdits::ReplaceImageUnrecorded(*m_working, cropped.toImage());
    }
    // Runs after a cancelled crop too, which just draws the same picture again.
    RefreshPreview();
}

void PictureInfoDialog::RotateButtonClick()
{
    const QImage* image = m_working->GetImage();
    QDialog dialog;
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QSize desktop = DesktopSize();
    // Multiplied before dividing, so the whole-number division loses less than a pixel: 1920 by
    // 1040 gives 1440 by 780.
    dialog.setFixedSize(desktop.width() * 3 / 4, desktop.height() * 3 / 4);
    auto* layout = new QVBoxLayout(&dialog);
    // The widget gets the image for display and collects the angle and the two mirror switches.
    // The working picture is not touched until Apply, so trying several angles does not add up.
    auto* rotate = new RotatePictureWidget(&dialog);
    if (image)
        rotate->SetImage(*image);
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    layout->addWidget(rotate);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // The stored picture is turned once, as the preview shows it: mirrored first, then rotated.
    if (UserDialogs::Current().ExecDialog(&dialog))
        Geometry::PictureEdits::RotateAndMirrorUnrecorded(
            *m_working, rotate->GetAngle(), rotate->IsMirrorHorizontal(), rotate->IsMirrorVertical());
    RefreshPreview();
}

void PictureInfoDialog::AdjustmentButtonClick()
{
    // Points into the working picture and is used just to fill the widget. After the change below
    // it may be out of date, and RefreshPreview fetches its own.
    const QImage* image = m_working->GetImage();
    QDialog dialog;
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QSize desktop = DesktopSize();
    dialog.resize(desktop.width() / 2, desktop.height() / 2);
    auto* layout = new QVBoxLayout(&dialog);
    auto* adjustment = new AdjustmentPictureWidget(&dialog);
    if (image)
        adjustment->SetImage(*image);
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    layout->addWidget(adjustment);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Brightness, contrast and gamma are applied together in one call to the working picture; on
    // Cancel the values are dropped with the dialog.
    if (UserDialogs::Current().ExecDialog(&dialog))
        Geometry::PictureEdits::AdjustUnrecorded(
            *m_working, adjustment->GetBrightness(), adjustment->GetContrast(), adjustment->GetGamma());
    RefreshPreview();
}

} // namespace Zelk::Components
