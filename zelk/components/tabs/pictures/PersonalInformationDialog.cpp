/*
 * Shows the patient's record of a study in a form and writes the form back when the user saves.
 * The constructor builds the widgets, Fill copies the record into them, and OkClicked copies them
 * back after its checks. Edits reach onFormEdited, which m_building mutes until the form is
 * filled; from then on m_edited drives the Save and Quit buttons and the question asked before
 * leaving. The photo is held apart from the widgets, in m_photo and m_photoBytes, which the two
 * pick methods replace together. A photo picked from disc also joins the study's first model at
 * once, without waiting for Save.
 */
#include "zelk/components/tabs/pictures/PersonalInformationDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/OptionalDateEdit.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/pictures/GuardialListDialog.h"
#include "zelk/components/tabs/pictures/PictureInfoDialog.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureDecoding.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/TimeUtils.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace Zelk::Components {

namespace {

// The earliest date of a date field stands for "not set".
const QDate kNotSet(1752, 9, 14);

// The record holds std::wstring and the widgets hold QString; this pair is the border between
// them, used by Fill one way and by OkClicked the other.
QString ToText(const std::wstring& text) { return QString::fromStdWString(text); }

std::wstring FromText(const QString& text) { return text.toStdWString(); }

// A field shows at least a PESEL's eleven digits whole, whichever language names it.
int LeastFieldWidth(const QWidget& field)
{
    // Twelve zeros leave one digit to spare over eleven, and the 12 pixels make room for the frame
    // and margins. With digits 7 pixels wide the result is 12 * 7 + 12 = 96.
    return field.fontMetrics().horizontalAdvance(QString(12, QLatin1Char('0'))) + 12;
}

// A field's name wider than a field's least width (a long language's) goes on over lines.
QLabel* FormLabel(const QString& text, QWidget* box)
{
    auto* label = new QLabel(text, box);
    // The limit is measured in the label's own font. With a limit of 96 pixels, a name 80 pixels
    // wide stays on one line, while one of 130 gets word wrap instead of widening the label
    // column.
    label->setWordWrap(label->fontMetrics().horizontalAdvance(text) > LeastFieldWidth(*label));
    return label;
}

// The study file stores the photo as JPEG: a picture's bytes in another format are encoded anew.
std::string JpegBytesOf(const Zelk::Images::InternalImage& picture)
{
    // Returns the picture's stored bytes when they start with the JPEG marker FF D8 FF, and an
    // empty string otherwise. Nothing is encoded here: OkClicked takes the empty string to mean
    // that there is just the decoded image to store.
    const std::string& bytes = picture.GetData();
    // The size test comes first, so the three bytes are read only when they exist. The casts are
    // needed where char is signed: there the byte FF reads as -1 and would never equal 0xFF.
    const bool jpeg = bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF
        && static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
    return jpeg ? bytes : std::string();
}

} // namespace

// Builds the whole form before Fill runs, since Fill writes to the widgets through the member
// pointers. Signals sent during the building and filling find m_building still true and are
// ignored, so a freshly opened dialog counts as unedited.
PersonalInformationDialog::PersonalInformationDialog(Zelk::Studies::Study* study, bool requireNames,
                                                     bool numberReadOnly, bool newPatient, QWidget* parent)
    : QDialog(parent), m_study(study), m_newPatient(newPatient), m_requireNames(requireNames)
{
    setWindowTitle(tr("Personal information"));
    setMinimumSize(800, 600);
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* outer = new QVBoxLayout(this);
    auto* central = new QWidget(this);
    outer->addWidget(central);
    auto* columns = new QHBoxLayout(central);
    auto* first = new QVBoxLayout;
    auto* second = new QVBoxLayout;
    auto* third = new QVBoxLayout;
    // The stretch factors share out the spare width: the two columns of fields get 2 parts of 12
    // each, the photo column the other 8.
    columns->addLayout(first, 2);
    columns->addLayout(second, 2);
    columns->addLayout(third, 8);

    // The field is connected to textChanged, which setText emits as well as typing. That is why
    // Fill must run while m_building is set.
    const auto lineEdit = [this](QWidget* box, const char* name) {
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumWidth(LeastFieldWidth(*edit));
        connect(edit, &QLineEdit::textChanged, this, &PersonalInformationDialog::onFormEdited);
        return edit;
    };
    const auto row = [](QGridLayout* grid, int at, const QString& label, QWidget* field, QWidget* box) {
        grid->addWidget(FormLabel(label, box), at, 0);
        grid->addWidget(field, at, 1, 1, 4);
    };

    auto* general = new QGroupBox(tr("General"), central);
    auto* generalGrid = new QGridLayout(general);
    m_name = lineEdit(general, "nameLineEdit");
    m_surname = lineEdit(general, "surnameLineEdit");
    m_pesel = lineEdit(general, "peselLineEdit");
    row(generalGrid, 0, tr("Name:"), m_name, general);
    row(generalGrid, 1, tr("Surname:"), m_surname, general);
    row(generalGrid, 2, tr("PESEL:"), m_pesel, general);
    // The record's number has no visible editor.
    m_number = lineEdit(general, "numberLineEdit");
    m_number->setInputMask(QStringLiteral("99999999999"));
    m_number->setReadOnly(numberReadOnly);
    m_number->hide();
    first->addWidget(general);

    auto* born = new QGroupBox(tr("Born"), central);
    auto* bornGrid = new QGridLayout(born);
    m_birthDate = NewDateEdit(born);
    m_birthDate->setObjectName(QStringLiteral("birthDateEdit"));
    m_birthPlace = lineEdit(born, "birthPlaceLineEdit");
    row(bornGrid, 0, tr("Date:"), m_birthDate, born);
    row(bornGrid, 1, tr("Place:"), m_birthPlace, born);
    first->addWidget(born);

    auto* contact = new QGroupBox(tr("Contact"), central);
    auto* contactGrid = new QGridLayout(contact);
    m_phone = lineEdit(contact, "phoneLineEdit");
    m_email = lineEdit(contact, "emailLineEdit");
    row(contactGrid, 0, tr("Phone:"), m_phone, contact);
    row(contactGrid, 1, tr("Email:"), m_email, contact);
    first->addWidget(contact);

    auto* noteBox = new QGroupBox(tr("Note"), central);
    auto* noteLayout = new QVBoxLayout(noteBox);
    m_note = new QPlainTextEdit(noteBox);
    m_note->setObjectName(QStringLiteral("noteTextEdit"));
    // A form is filled with Tab from field to field; the note takes no tab characters.
    m_note->setTabChangesFocus(true);
    connect(m_note, &QPlainTextEdit::textChanged, this, &PersonalInformationDialog::onFormEdited);
    noteLayout->addWidget(m_note);
    first->addWidget(noteBox);

    auto* questionnaire = new QGroupBox(tr("Questionnaire"), central);
    auto* questionnaireLayout = new QVBoxLayout(questionnaire);
    questionnaireLayout->addWidget(new QLabel(tr("Questionnaire no filled yet"), questionnaire));
    auto* fromPool = new QPushButton(tr("Fill data from pool"), questionnaire);
    connect(fromPool, &QPushButton::clicked, this, &PersonalInformationDialog::onFormEdited);
    questionnaireLayout->addWidget(fromPool);
    questionnaire->hide();
    first->addWidget(questionnaire);

    auto* address = new QGroupBox(tr("Adress"), central);
    auto* addressGrid = new QGridLayout(address);
    m_street = lineEdit(address, "streetLineEdit");
    m_house = lineEdit(address, "houseLineEdit");
    m_city = lineEdit(address, "cityLineEdit");
    m_postCode = lineEdit(address, "postCodeLineEdit");
    const std::pair<QString, QLineEdit*> addressRows[] = {
        { tr("Street"), m_street }, { tr("House"), m_house }, { tr("City"), m_city }, { tr("Post code"), m_postCode }
    };
    // The bound of four must match the number of pairs above; a row added there needs the bound
    // raised too.
    for (int i = 0; i < 4; ++i) {
        addressGrid->addWidget(FormLabel(addressRows[i].first, address), i, 0);
        addressGrid->addWidget(addressRows[i].second, i, 1);
    }
    second->addWidget(address);

    auto* treatment = new QGroupBox(tr("Treatment"), central);
    auto* treatmentGrid = new QGridLayout(treatment);
    m_treatmentStart = NewDateEdit(treatment);
    m_treatmentStart->setObjectName(QStringLiteral("treatmentStartEdit"));
    m_treatmentEnd = NewDateEdit(treatment);
    m_treatmentEnd->setObjectName(QStringLiteral("treatmentEndEdit"));
    m_treatmentCompleted = new QCheckBox(tr("Treatment completed"), treatment);
    m_treatmentCompleted->setObjectName(QStringLiteral("treatmentCompletedCheckBox"));
    connect(m_treatmentCompleted, &QCheckBox::stateChanged, this, &PersonalInformationDialog::onFormEdited);
    treatmentGrid->addWidget(FormLabel(tr("Treatment start"), treatment), 0, 0);
    treatmentGrid->addWidget(m_treatmentStart, 0, 1);
    treatmentGrid->addWidget(FormLabel(tr("Treatment end"), treatment), 1, 0);
    treatmentGrid->addWidget(m_treatmentEnd, 1, 1);
    treatmentGrid->addWidget(m_treatmentCompleted, 2, 0, 1, 2);
    second->addWidget(treatment);

    auto* photoBox = new QGroupBox(tr("Photo"), central);
    auto* photoLayout = new QVBoxLayout(photoBox);
    m_photoLabel = new QLabel(photoBox);
    m_photoLabel->setObjectName(QStringLiteral("photoLabel"));
    // A QLabel's minimum size hint follows its pixmap, so once a large photo was shown the dialog
    // could not be made smaller again. An explicit minimum of one pixel overrides that hint and
    // lets ShowPhoto rescale downwards.
    m_photoLabel->setMinimumSize(1, 1);
    m_photoLabel->setAlignment(Qt::AlignCenter);
    photoLayout->addWidget(m_photoLabel, 1);
    auto* fromPictures = new QPushButton(tr("Pick photo from model pictures"), photoBox);
    fromPictures->setObjectName(QStringLiteral("pickPhotoFromPicturesPushButton"));
    auto* fromDisc = new QPushButton(tr("Pick photo from disc"), photoBox);
    fromDisc->setObjectName(QStringLiteral("pickPhotoFromDiscPushButton"));
    // A pick counts as an edit even when it is cancelled.
    connect(fromPictures, &QPushButton::clicked, this, &PersonalInformationDialog::onFormEdited);
    // Slots run in the order they were connected, so the form is marked as edited before the
    // picker opens. PickPicture and PickPictureFromDisc do not call onFormEdited themselves:
    // without the connection before each of them a new photo could not be saved.
    connect(fromPictures, &QPushButton::clicked, this, &PersonalInformationDialog::PickPicture);
    connect(fromDisc, &QPushButton::clicked, this, &PersonalInformationDialog::onFormEdited);
    connect(fromDisc, &QPushButton::clicked, this, &PersonalInformationDialog::PickPictureFromDisc);
    photoLayout->addWidget(fromPictures);
    photoLayout->addWidget(fromDisc);
    third->addWidget(photoBox);

    // Kept hidden: the document archive and the patient's model have no place yet.
    auto* archive = new QGroupBox(tr("Document archive"), central);
    auto* archiveLayout = new QVBoxLayout(archive);
    archiveLayout->addWidget(new QListWidget(archive));
    auto* addScan = new QPushButton(tr("Add scan"), archive);
    connect(addScan, &QPushButton::clicked, this, &PersonalInformationDialog::onFormEdited);
    archiveLayout->addWidget(addScan);
    archive->hide();
    (new QPushButton(tr("Open patient model"), central))->hide();
    auto* guardians = new QPushButton(tr("Guardians"), photoBox);
    guardians->setObjectName(QStringLiteral("guardiansPushButton"));
    guardians->setAutoDefault(false);
    // The guardians belong to the study's record, so without a study there is nothing to list;
    // onGuardiansPushButtonClick makes the same test again for calls that do not come from the
    // button.
    guardians->setEnabled(m_study != nullptr);
    photoLayout->addWidget(guardians);
    connect(guardians, &QPushButton::clicked, this, &PersonalInformationDialog::onGuardiansPushButtonClick);

    auto* buttons = new QHBoxLayout;
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("savePushButton"));
    m_save->setEnabled(false);
    m_quit = new QPushButton(tr("Quit"), this);
    m_quit->setObjectName(QStringLiteral("quitPushButton"));
    // A push button in a dialog is auto-default unless told otherwise, which lets Return press it.
    // Switching that off keeps a stray Return from saving or leaving the form; keyPressEvent does
    // its share for the fields.
    for (QPushButton* button : { m_save, m_quit })
        button->setAutoDefault(false);
    buttons->addWidget(m_save);
    buttons->addWidget(m_quit);
    outer->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, &PersonalInformationDialog::OkClicked);
    connect(m_quit, &QPushButton::clicked, this, &PersonalInformationDialog::onCancelClicked);

    // The parent's screen is preferred, because this dialog is not shown yet and may still count
    // as being on another one. A height of 768 pixels or less gets the flat buttons; 800 does not.
    const QScreen* screen = parent && parent->screen() ? parent->screen() : this->screen();
    if (screen && screen->geometry().height() <= 768) {
        archive->setMaximumHeight(200);
        m_save->setMaximumHeight(25);
        m_quit->setMaximumHeight(25);
    }

    // The dialog is never narrower than its form needs: squeezed below it (a window of at most two
    // thirds of the screen), the fields of the longer languages shrank to a few pixels.
    ensurePolished();
    // expandedTo takes the larger value of each side separately: a form needing 950 by 560 against
    // the 800 by 600 set above gives 950 by 600. The layout must already hold the fields and the
    // buttons, or their needs would be left out.
    setMinimumSize(minimumSize().expandedTo(outer->totalMinimumSize()));

    Fill();
    if (numberReadOnly)
        m_name->setFocus();
    // For a new patient the box stays in the form, merely hidden: Fill still sets it and OkClicked
    // still reads it, so the record's value passes through unchanged.
    if (newPatient)
        m_treatmentCompleted->hide();
    // Must stay the last step. Cleared any earlier, the values written by Fill would count as the
    // user's edits, enabling Save and making Quit ask its question.
    m_building = false;
}

// A null birth date decides for the new patient's title, whatever the names hold. The day is
// passed in rather than read from the clock, so the result depends on the arguments and the
// language alone.
QString PersonalInformationDialog::Title(const QString& name, const QString& surname, const QDate& birth,
                                         const QDate& today)
{
    if (birth.isNull())
        return tr("Nowy pacjent");
    return tr("Patient:") + QLatin1Char(' ') + name + QLatin1Char(' ') + surname + QStringLiteral(", ")
        + QString::number(Zelk::Utils::GetCompletedYears(birth, today)) + QStringLiteral(" lat");
}

// Makes a date field that can be empty. Qt shows the special text exactly while the field is at
// its minimum date, so the minimum, the text and the starting date work together; DateOf and
// SetDate rely on the same convention.
QDateEdit* PersonalInformationDialog::NewDateEdit(QWidget* parent)
{
    auto* edit = new OptionalDateEdit(parent);
    edit->setMinimumDate(kNotSet);
    edit->setSpecialValueText(tr("not set"));
    edit->setDate(kNotSet);
    // Connected after the starting date is set, so that setting it sends nothing to onFormEdited.
    connect(edit, &QDateEdit::dateChanged, this, &PersonalInformationDialog::onFormEdited);
    return edit;
}

// Turns the minimum date back into a null one. A field at 14 September 1752 gives a null QDate,
// one at 15 September 1752 gives that day; the minimum itself therefore cannot be entered as a
// real date.
QDate PersonalInformationDialog::DateOf(const QDateEdit* edit)
{
    return edit->date() == edit->minimumDate() ? QDate() : edit->date();
}

// The reverse of DateOf: a null or invalid date puts the field at its minimum, where it reads "not
// set". A record without a date thus comes back from Fill and OkClicked still without one.
void PersonalInformationDialog::SetDate(QDateEdit* edit, const QDate& date)
{
    edit->setDate(date.isValid() ? date : edit->minimumDate());
}

// Copies the record into the widgets, and the photo into m_photo. Without a study the fields stay
// blank. m_photoBytes is left empty on purpose: for a photo that came from the record OkClicked
// then hands back the same image without bytes.
void PersonalInformationDialog::Fill()
{
    if (!m_study)
        return;
    const Zelk::Studies::PersonalInformation& record = *m_study->GetPersonalInformation();
    m_number->setText(ToText(record.identifier));
    m_name->setText(ToText(record.firstName));
    m_surname->setText(ToText(record.surname));
    m_pesel->setText(ToText(record.pesel));
    SetDate(m_birthDate, record.birthDate);
    m_birthPlace->setText(ToText(record.birthPlace));
    m_street->setText(ToText(record.street));
    m_house->setText(ToText(record.house));
    m_city->setText(ToText(record.city));
    m_postCode->setText(ToText(record.postCode));
    m_phone->setText(ToText(record.phone));
    m_email->setText(ToText(record.email));
    m_note->setPlainText(ToText(record.note));
    if (!record.photo.isNull())
        m_photo = record.photo;
    SetDate(m_treatmentStart, record.treatmentStart);
    SetDate(m_treatmentEnd, record.treatmentEnd);
    m_treatmentCompleted->setChecked(record.treatmentCompleted);
    // Takes the birth date from the record, where an unknown one is null as Title expects; the
    // field itself would report its minimum date.
    setWindowTitle(Title(m_name->text(), m_surname->text(), record.birthDate, QDate::currentDate()));
}

// The one place that marks the form as edited. It may run for each keystroke, and repeating it
// changes nothing. OkClicked undoes all three settings after a save that leaves the dialog open.
void PersonalInformationDialog::onFormEdited()
{
    if (m_building)
        return;
    m_edited = true;
    m_save->setEnabled(true);
    m_quit->setText(tr("Quit without saving"));
}

// Lets the user choose among the study's pictures in a small dialog built on the spot. Leaving it,
// choosing nothing or choosing a picture that has no decoded image keeps the present photo.
void PersonalInformationDialog::PickPicture()
{
    // The chooser lives on the stack and owns the list and the buttons, so they end with this
    // method; the selection has to be read before it returns.
    QDialog chooser(nullptr, windowFlags() & ~Qt::WindowContextHelpButtonHint);
    chooser.setObjectName(QStringLiteral("pickPictureDialog"));
    chooser.setWindowTitle(tr("Pick picture"));
    chooser.setModal(true);
    chooser.setMinimumSize(300, 500);
    auto* grid = new QGridLayout(&chooser);
    auto* list = new PictureListView(&chooser);
    list->setObjectName(QStringLiteral("pictureListView"));
    auto* apply = new QPushButton(tr("Apply"), &chooser);
    apply->setObjectName(QStringLiteral("applyPushButton"));
    auto* cancel = new QPushButton(tr("Cancel"), &chooser);
    cancel->setObjectName(QStringLiteral("cancelPushButton"));
    grid->addWidget(list, 0, 0);
    grid->addWidget(apply, 1, 0);
    grid->addWidget(cancel, 2, 0);
    connect(apply, &QPushButton::clicked, &chooser, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &chooser, &QDialog::reject);

    list->Clear();
    Zelk::Images::ExternalImageList noFiles(nullptr);
    list->SetExternalImageList(&noFiles);
    list->SetStudy(m_study);
    list->SetOnlyActiveModel(false);
    if (m_study) {
        // The list is addressed by position, so one entry is added for each index of the study's
        // list: three pictures give 0, 1 and 2.
        const std::size_t count
            = m_study->GetInternalImageList(false, QString(), false).size();
        for (std::size_t i = 0; i < count; ++i)
            list->AddPicture(static_cast<int>(i));
    }
    list->UpdateLayout();
    if (!UserDialogs::Current().ExecDialog(&chooser))
        return;
    // GetSelectedPicture may give null, and so may GetImage; both cases end in the same test
    // below.
    const Zelk::Images::InternalImage* picked = list->GetSelectedPicture();
    const QImage* decoded = picked ? picked->GetImage() : nullptr;
    if (!decoded || decoded->isNull())
        return;
    // The image and the bytes must change together. If m_photoBytes kept the bytes of an earlier
    // pick, Save would store the new image with the old picture's data. For a picture that is not
    // JPEG the bytes become empty, which clears the earlier ones as well.
    m_photo = *decoded;
    m_photoBytes = JpegBytesOf(*picked);
    ShowPhoto();
}

// Takes a file through four stages: decoding, the information dialog with its picture tools, a
// stored picture built from the outcome, and the handover to the first model. Before the handover
// each early return leaves the photo and the study as they were.
void PersonalInformationDialog::PickPictureFromDisc()
{
    UserDialogs& dialogs = UserDialogs::Current();
    Zelk::ApplicationSettings::ApplicationSettings& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    const QString path = dialogs.GetOpenFileName(nullptr, tr("Select picture"),
        QString::fromStdWString(settings.GetImagePath()),
        tr("Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)"));
    // An empty path means that the file dialog was cancelled, so no error is shown.
    if (path.isEmpty())
        return;
    const auto loadError = [&dialogs, this] {
        dialogs.ShowCritical(nullptr, tr("Add picture to the model"), tr("File load error. Format is not recognizable."));
    };
    QImage original;
    if (!Zelk::Images::DecodePictureFile(path, original, "PersonalInformationDialog::PickPictureFromDisc")) {
        loadError();
        return;
    }
    const std::wstring file = path.toStdWString();
    const std::wstring fileName = Zelk::Utils::FileUtils::GetFileName(file);
    const std::wstring extension = Zelk::Utils::FileUtils::GetExtension(file);
    PictureInfoDialog info(nullptr, original, true);
    // The prefix is set before the name, because SetName is what refreshes the caption and the
    // caption is prefix plus name.
    info.SetPrefix(QString());
    // Cuts the extension's length off the end of the file name: 9 characters with an extension of
    // 4 leave the first 5. The sizes are unsigned, and std::min keeps the subtraction from
    // wrapping round should the extension be the longer one.
    info.SetName(QString::fromStdWString(
        fileName.substr(0, fileName.size() - std::min(fileName.size(), extension.size()))));
    const bool accepted = dialogs.ExecDialog(&info);
    Zelk::Utils::Log("PersonalInformationDialog::PickPictureFromDisc information dialog result %d", info.result());
    if (!accepted)
        return;
    // A reference into the information dialog, valid while info lives. Its bytes are compared and
    // its image encoded below, within the same scope.
    const Zelk::Images::InternalImage& working = info.GetWorkingPicture();
    const QImage* edited = working.GetImage();
    if (!edited || edited->isNull())
        return;
    // The information dialog starts from this same encoding: equal bytes mean no tool changed it.
    Zelk::Images::InternalImage untouched(-1);
    // If this trial encoding fails, the picture counts as changed and takes the path that encodes
    // the edited image, never the one that goes back to the file.
    const bool unchanged = untouched.LoadFromImage(original, std::wstring(), std::wstring(), false, false)
        && untouched.GetData() == working.GetData();
    auto picture = std::make_unique<Zelk::Images::InternalImage>(-1);
    // An untouched picture keeps the file's own bytes when it fits; an edited one is encoded once.
    const bool stored = unchanged
        ? picture->LoadFromFile(path, info.GetFullName().toStdWString(), info.GetDescription().toStdWString())
        : picture->LoadFromImage(*edited, info.GetFullName().toStdWString(), info.GetDescription().toStdWString(),
              true, false);
    // A picture that was stored but cannot be decoded again is treated like a failed load. The
    // unique_ptr frees it, and neither the model nor the photo is touched.
    if (!stored || !picture->GetImage()) {
        loadError();
        return;
    }
    picture->SetCalibrated(info.IsCalibrated());
    picture->SetCephalogram(info.IsCephalometry());
    // The image and its bytes are copied out now, because release below gives the picture away and
    // leaves the pointer null.
    const QImage shown = *picture->GetImage();
    std::string shownBytes = JpegBytesOf(*picture);
    Zelk::Geometry::Geometry* model = m_study ? m_study->GetGeometry(0) : nullptr;
    if (model) {
        // The added picture and the X-ray index are written into the same set, so that undo takes
        // both back in one step.
        auto step = std::make_unique<Zelk::History::HistorySet>();
        // Read before release for the same reason: picture is null by the time the flag is needed.
        const bool cephalogram = picture->IsCephalogram();
        Geometry::RecordsOf(*model).AddInternalImage(picture.release(), step.get(), false);
        m_study->NumberInternalImages();
        // The first model's pictures come first in the study's list.
        if (cephalogram)
            Geometry::CephalometryOf(*model).SetXRayIndex(
                static_cast<int>(Geometry::RecordsOf(*model).GetInternalImages().size()) - 1, true, step.get());
        settings.SetImagePath(Zelk::Utils::FileUtils::GetDirectory(file));
        m_study->PicturesChanged();
        // Registered last, when the set already holds the changes made above. Ownership passes
        // with release, so step must not be used afterwards.
        Zelk::History::HistoryManager::Instance().AddHistorySet(step.release());
    }
    // Reached without a model too: the picture then serves as the photo alone and is freed on
    // return. With a model it stays there even if the user quits this dialog without saving.
    m_photo = shown;
    m_photoBytes = std::move(shownBytes);
    ShowPhoto();
}

void PersonalInformationDialog::onGuardiansPushButtonClick()
{
    if (!m_study)
        return;
    // The list is given the study's record, not this form's fields. Its result is not used and the
    // form is not marked as edited, so what happens there is outside Save and "Quit without
    // saving".
    GuardialListDialog list(this, m_study->GetPersonalInformation());
    list.setObjectName(QStringLiteral("guardianListDialog"));
    UserDialogs::Current().ExecDialog(&list);
}

// The checks come before the first write, so a refused save leaves the record untouched and the
// dialog open with the user's text. Without a study there is nothing to check or write, and just
// the closing steps at the end run.
void PersonalInformationDialog::OkClicked()
{
    UserDialogs& dialogs = UserDialogs::Current();
    if (m_study && m_requireNames) {
        // Either name missing stops the save outright. The missing phone below is a question
        // instead: answering No returns to the form, Yes goes on. Both checks depend on
        // m_requireNames, so without it a new patient is not asked about the phone either.
        if (m_name->text().isEmpty() || m_surname->text().isEmpty()) {
            dialogs.ShowInformation(this, tr("Personal information"), tr("Please fill at least name and surname fields!"));
            return;
        }
        if (m_newPatient && m_phone->text().isEmpty()
            && !dialogs.AskYesNo(this, tr("Warning!"),
                                 tr("Do you really want to add this patient without telephone number?")))
            return;
    }
    if (m_study) {
        Zelk::Studies::PersonalInformation& record = *m_study->GetPersonalInformation();
        record.identifier = FromText(m_pesel->text());
        record.firstName = FromText(m_name->text());
        record.surname = FromText(m_surname->text());
        record.birthDate = DateOf(m_birthDate);
        record.birthPlace = FromText(m_birthPlace->text());
        record.street = FromText(m_street->text());
        record.city = FromText(m_city->text());
        record.postCode = FromText(m_postCode->text());
        record.house = FromText(m_house->text());
        record.note = FromText(m_note->toPlainText());
        record.phone = FromText(m_phone->text());
        record.email = FromText(m_email->text());
        record.pesel = FromText(m_pesel->text());
        // A photo kept from the record keeps its bytes; one taken from a picture takes the picture's.
        if (!m_photo.isNull() && !m_photoBytes.empty())
            record.SetPhotoWithBytes(m_photo, m_photoBytes);
        else if (!m_photo.isNull())
            record.photo = m_photo;
        // DateOf gives a null date for a field left at "not set", so an unknown date stays unknown
        // rather than being saved as 1752.
        record.treatmentStart = DateOf(m_treatmentStart);
        record.treatmentEnd = DateOf(m_treatmentEnd);
        record.treatmentCompleted = m_treatmentCompleted->isChecked();
    }
    // For a new patient saving ends the dialog, and the Accepted result tells the caller that the
    // patient was confirmed. For an existing one the dialog stays open.
    if (m_newPatient) {
        CloseWith(QDialog::Accepted);
        return;
    }
    // Back to the unedited state, so Quit leaves without a question until the next change calls
    // onFormEdited again.
    m_save->setEnabled(false);
    m_quit->setText(tr("Quit"));
    m_edited = false;
}

// The common way out for the Quit button, Escape and the window's close button. The question is
// asked just while there are unsaved edits; on No the dialog stays and a later close request is
// again sent through here.
void PersonalInformationDialog::onCancelClicked()
{
    if (m_edited
        && !UserDialogs::Current().AskYesNo(this, tr("Confirm quiting"), tr("Are you sure you want to quit without saving?"))) {
        m_closeAllowed = false;
        return;
    }
    CloseWith(QDialog::Rejected);
}

void PersonalInformationDialog::CloseWith(int result)
{
    // Set before done, so that a close event arriving while the dialog finishes is let through by
    // closeEvent instead of asking again.
    m_closeAllowed = true;
    done(result);
}

// Does not pass the key on to QDialog, whose own handling of Escape would reject the dialog
// without the question about unsaved edits. The event is accepted whatever the key, so it does not
// travel on to a parent.
void PersonalInformationDialog::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter in a field press no button.
    if (event->key() == Qt::Key_Escape)
        onCancelClicked();
    event->accept();
}

void PersonalInformationDialog::closeEvent(QCloseEvent* event)
{
    if (m_closeAllowed) {
        hide();
        event->accept();
        return;
    }
    // A close request not yet allowed is refused and turned into a press of Quit. If the user
    // agrees there, CloseWith finishes the dialog; if not, the refused event has left it open.
    event->ignore();
    m_quit->click();
}

// The pixmap is made for one label size, so it has to be rebuilt whenever the dialog's size
// changes.
void PersonalInformationDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ShowPhoto();
}

// The label may have had no real size while the dialog was still hidden, so the photo is scaled
// again on showing.
void PersonalInformationDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowPhoto();
}

void PersonalInformationDialog::ShowPhoto()
{
    if (m_photo.isNull()) {
        m_photoLabel->clear();
        return;
    }
    // Scales from the full m_photo each time, not from the pixmap shown before, so repeated
    // resizing does not wear the picture down. A 3000 by 2000 photo in a label of 600 by 600 is
    // drawn 600 by 400.
    m_photoLabel->setPixmap(
        QPixmap::fromImage(m_photo.scaled(m_photoLabel->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
}

} // namespace Zelk::Components
