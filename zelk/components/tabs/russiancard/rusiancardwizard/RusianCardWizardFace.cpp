// The face pages: item 20, the frontal view 20.1 with 20.1.1 to 20.1.7, and the profile 20.2 with
// 20.2.1 to 20.2.4, with the photo picking.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/views/PictureWidget.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace Zelk::Components {

using namespace RusianCardPageParts;

using Studies::RusianData;

namespace {



// The values stored for the first, second and third button. ShowChoice and ReadChoice get the same
// table, so a stored answer comes back on the button it was picked with. Pages with two answers
// share it as well.
constexpr int kFirstThree[] = { 1, 2, 3 };

// A picture fitted into a scroll area of its own.
PictureWidget* FittedPicture(QScrollArea*& holder, QWidget* parent, const QImage& image, int minimumHeight)
{
    // Returns the picture and hands the scroll area back through the reference, because callers
    // need both: the area goes into a layout, while the picture is what later receives a new
    // image.
    holder = new QScrollArea(parent);
    holder->setWidgetResizable(true);
    holder->setMinimumHeight(minimumHeight);
    auto* picture = new PictureWidget(holder);
    // The scroll area takes ownership of the picture here. With setWidgetResizable on, it also
    // resizes the picture along with itself.
    holder->setWidget(picture);
    picture->SetFitToHost(true);
    picture->SetImage(image);
    return picture;
}

// Takes the common base of the horizontal and vertical layouts, since the width page passes one
// kind and the height page the other.
QSpinBox* MeasureRow(QBoxLayout* layout, QWidget* box, const char* label, int maximum)
{
    auto* row = new QHBoxLayout;
    auto* spin = new QSpinBox(box);
    // The maximum has to be raised before a caller sets the value. QSpinBox stops at 99 by
    // default, so a face width of 135 would otherwise be cut to 99.
    spin->setMaximum(maximum);
    row->addWidget(new QLabel(QString::fromUtf8(label), box));
    row->addWidget(spin);
    row->addWidget(new QLabel(QStringLiteral("мм"), box));
    layout->addLayout(row);
    return spin;
}

} // namespace

// Common builder for the pages with one question and a row of answers. It fills the given
// ChoicePage, which the matching save step reads later; the caller supplies the title, the answers
// and the recorded value.
QWidget* RusianCardWizard::CreateRowChoicePage(ChoicePage& choice, QWidget* parent, const char* title,
    std::initializer_list<const char*> texts, std::int32_t value)
{
    // Starts from an empty state, so nothing from an earlier build of the same page, such as old
    // buttons, is carried over.
    choice = ChoicePage();
    choice.page = NewPage(parent, QString::fromUtf8(title), choice.groupBox);
    // The constructor installs the layout on the group box, which is why the pointer is not kept.
    // It comes before AddChoices so that the box already has a row when the answers are added.
    new QHBoxLayout(choice.groupBox);
    choice.group = new GroupButton(choice.page);
    AddChoices(choice, choice.groupBox, texts);
    EndPage(choice.page);
    // The recorded answer is shown last, once the buttons exist.
    ShowChoice(choice, kFirstThree, value);
    return choice.page;
}

QWidget* RusianCardWizard::CreateItem20(QWidget* parent)
{
    item20Page = NewPage(parent, QStringLiteral("20. ОСМОТР ЛИЦА. КЕФАЛОМЕТРИЯ"), item20GroupBox);
    auto* layout = new QVBoxLayout(item20GroupBox);
    layout->addWidget(CreateItem20_1(item20GroupBox));
    layout->addWidget(CreateItem20_2(item20GroupBox));
    EndPage(item20Page);
    return item20Page;
}

// Passes on to the two views, and each of them to its sub-items. The photos are not part of this,
// because picking one writes it to the record at once.
void RusianCardWizard::SaveItem20()
{
    SaveItem20_1();
    SaveItem20_2();
}

// Places the measurements beside the scheme, with symmetry and chin shift below them. The photo
// stands to the right of that block, and the three remaining questions run below at full width.
QWidget* RusianCardWizard::CreateItem20_1(QWidget* parent)
{
    item20_1Page = NewPage(parent, QStringLiteral("20.1. Лицо анфас:"), item20_1GroupBox);
    RussianGroupBox* g = item20_1GroupBox;
    auto* layout = new QVBoxLayout(g);
    auto* measures = new QVBoxLayout;
    measures->addWidget(CreateItem20_1_1(g));
    measures->addWidget(CreateItem20_1_2(g));
    faceSchemePicture = FittedPicture(faceSchemeHolder, g, QImage(QStringLiteral(":/resources/rusianfacemeasure.png")), 200);
    auto* measureRow = new QHBoxLayout;
    measureRow->addLayout(measures);
    measureRow->addWidget(faceSchemeHolder);
    auto* left = new QVBoxLayout;
    left->addLayout(measureRow);
    left->addWidget(CreateItem20_1_3(g));
    left->addWidget(CreateItem20_1_4(g));
    auto* photoBox = new RussianGroupBox(g);
    auto* photoLayout = new QVBoxLayout(photoBox);
    // Shows the photo already held by the record. The member is kept so that PickPicture can
    // replace the image without rebuilding the page.
    facePhotoPicture = FittedPicture(facePhotoHolder, photoBox, record->frontalFacePhoto.Picture(), 300);
    facePhotoButton = new QPushButton(tr("Pick photo from model pictures"), photoBox);
    connect(facePhotoButton, &QPushButton::clicked, this, &RusianCardWizard::PickPicture);
    photoLayout->addWidget(facePhotoHolder);
    photoLayout->addWidget(facePhotoButton);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(photoBox);
    layout->addLayout(top);
    layout->addWidget(CreateItem20_1_5(g));
    layout->addWidget(CreateItem20_1_6(g));
    layout->addWidget(CreateItem20_1_7(g));
    EndPage(item20_1Page);
    return item20_1Page;
}

void RusianCardWizard::SaveItem20_1()
{
    SaveItem20_1_1();
    SaveItem20_1_2();
    SaveItem20_1_3();
    SaveItem20_1_4();
    SaveItem20_1_5();
    SaveItem20_1_6();
    SaveItem20_1_7();
}

QWidget* RusianCardWizard::CreateItem20_1_1(QWidget* parent)
{
    item20_1_1Page = NewPage(parent, QStringLiteral("20.1.1. Ширина лица:"), item20_1_1GroupBox);
    auto* layout = new QHBoxLayout(item20_1_1GroupBox);
    faceWidthSpinBox = MeasureRow(layout, item20_1_1GroupBox, "zy-zy", 300);
    EndPage(item20_1_1Page);
    faceWidthSpinBox->setValue(record->faceWidthZyZy);
    return item20_1_1Page;
}

void RusianCardWizard::SaveItem20_1_1()
{
    // With no page built, the recorded width is left alone.
    if (faceWidthSpinBox)
        record->faceWidthZyZy = faceWidthSpinBox->value();
}

QWidget* RusianCardWizard::CreateItem20_1_2(QWidget* parent)
{
    item20_1_2Page = NewPage(parent, QStringLiteral("20.1.2. Высота лица:"), item20_1_2GroupBox);
    auto* layout = new QVBoxLayout(item20_1_2GroupBox);
    nMeSpinBox = MeasureRow(layout, item20_1_2GroupBox, "n-me", 1000);
    nSnSpinBox = MeasureRow(layout, item20_1_2GroupBox, "n-sn", 1000);
    snMeSpinBox = MeasureRow(layout, item20_1_2GroupBox, "sn-me", 1000);
    EndPage(item20_1_2Page);
    nMeSpinBox->setValue(record->faceHeightNMe);
    nSnSpinBox->setValue(record->faceHeightNSn);
    snMeSpinBox->setValue(record->faceHeightSnMe);
    return item20_1_2Page;
}

void RusianCardWizard::SaveItem20_1_2()
{
    // The three height boxes are created together in CreateItem20_1_2, so testing the first one
    // answers for the others.
    if (!nMeSpinBox)
        return;
    record->faceHeightNMe = nMeSpinBox->value();
    record->faceHeightNSn = nSnSpinBox->value();
    record->faceHeightSnMe = snMeSpinBox->value();
}

QWidget* RusianCardWizard::CreateItem20_1_3(QWidget* parent)
{
    // The order of the texts is part of the stored data: \"да\" is the first button and \"нет\"
    // the second, matched with 1 and 2. Swapping them would turn round the meaning of saved cards.
    return CreateRowChoicePage(faceSymmetricPage, parent, "20.1.3. Лицо симметричное:", { "да", "нет" },
        record->faceSymmetric);
}

QWidget* RusianCardWizard::CreateItem20_1_4(QWidget* parent)
{
    // Here \"нет\" is the third answer, while on the yes or no pages it is the second, so the
    // stored number has a meaning only together with its page.
    return CreateRowChoicePage(chinShiftPage, parent, "20.1.4. Подбородок смещен:", { "вправо", "влево", "нет" },
        record->chinShift);
}

QWidget* RusianCardWizard::CreateItem20_1_5(QWidget* parent)
{
    return CreateRowChoicePage(mentalFoldPage, parent, "20.1.5. Выраженность надподбородочной складки:",
        { "да", "нет" }, record->mentalFoldMarked);
}

QWidget* RusianCardWizard::CreateItem20_1_6(QWidget* parent)
{
    return CreateRowChoicePage(lipsClosedPage, parent, "20.1.6. Губы сомкнуты:", { "да", "нет" }, record->lipsClosed);
}

QWidget* RusianCardWizard::CreateItem20_1_7(QWidget* parent)
{
    return CreateRowChoicePage(gummySmilePage, parent, "20.1.7. Симптом «десневой улыбки:", { "да", "нет" },
        record->gummySmile);
}

void RusianCardWizard::SaveItem20_1_3()
{
    // The group is set when the page is built, so it serves as the sign that there are buttons to
    // read. Without it the recorded answer stays. The other choice pages are saved in the same
    // way.
    if (faceSymmetricPage.group)
        record->faceSymmetric = ReadChoice(faceSymmetricPage, kFirstThree);
}

void RusianCardWizard::SaveItem20_1_4()
{
    if (chinShiftPage.group)
        record->chinShift = ReadChoice(chinShiftPage, kFirstThree);
}

void RusianCardWizard::SaveItem20_1_5()
{
    if (mentalFoldPage.group)
        record->mentalFoldMarked = ReadChoice(mentalFoldPage, kFirstThree);
}

void RusianCardWizard::SaveItem20_1_6()
{
    if (lipsClosedPage.group)
        record->lipsClosed = ReadChoice(lipsClosedPage, kFirstThree);
}

void RusianCardWizard::SaveItem20_1_7()
{
    if (gummySmilePage.group)
        record->gummySmile = ReadChoice(gummySmilePage, kFirstThree);
}

// Puts the scheme and the photo side by side and the four questions below them. Unlike the frontal
// scheme, this one has no scroll area around it and no fitting.
QWidget* RusianCardWizard::CreateItem20_2(QWidget* parent)
{
    item20_2Page = NewPage(parent, QStringLiteral("20.2. Лицо в профиль:"), item20_2GroupBox);
    RussianGroupBox* g = item20_2GroupBox;
    auto* layout = new QVBoxLayout(g);
    // The scheme at its own size.
    profileSchemePicture = new PictureWidget(g);
    profileSchemePicture->SetImage(QImage(QStringLiteral(":/resources/rusianfacemeasure2.png")));
    auto* column = new QVBoxLayout;
    column->addWidget(CreateItem20_2_1(g));
    column->addWidget(CreateItem20_2_2(g));
    column->addWidget(CreateItem20_2_3(g));
    column->addWidget(CreateItem20_2_4(g));
    auto* photoBox = new RussianGroupBox(g);
    photoBox->setMinimumHeight(400);
    auto* photoLayout = new QVBoxLayout(photoBox);
    profilePhotoPicture = FittedPicture(profilePhotoHolder, photoBox, record->profileFacePhoto.Picture(), 300);
    profilePhotoButton = new QPushButton(tr("Pick photo from model pictures"), photoBox);
    connect(profilePhotoButton, &QPushButton::clicked, this, &RusianCardWizard::Pick2Picture);
    photoLayout->addWidget(profilePhotoHolder);
    photoLayout->addWidget(profilePhotoButton);
    auto* row = new QHBoxLayout;
    row->addWidget(profileSchemePicture);
    row->addWidget(photoBox);
    layout->addLayout(row);
    layout->addLayout(column);
    EndPage(item20_2Page);
    return item20_2Page;
}

void RusianCardWizard::SaveItem20_2()
{
    SaveItem20_2_1();
    SaveItem20_2_2();
    SaveItem20_2_3();
    SaveItem20_2_4();
}

QWidget* RusianCardWizard::CreateItem20_2_1(QWidget* parent)
{
    return CreateRowChoicePage(profileTypePage, parent, "20.2.1. Тип профиля:",
        { "прямой(а)", "выпуклый(б)", "вогнутый(в)" }, record->profileType);
}

QWidget* RusianCardWizard::CreateItem20_2_2(QWidget* parent)
{
    // All three lip and chin questions keep \"правильное\" as the third answer, so the normal
    // finding has the same place on each of them.
    return CreateRowChoicePage(upperLipPage, parent, "20.2.2. Положение верхней губы:",
        { "выступает", "западает", "правильное" }, record->upperLipPosition);
}

QWidget* RusianCardWizard::CreateItem20_2_3(QWidget* parent)
{
    return CreateRowChoicePage(lowerLipPage, parent, "20.2.3. Положение нижней губы:",
        { "выступает", "западает", "правильное" }, record->lowerLipPosition);
}

QWidget* RusianCardWizard::CreateItem20_2_4(QWidget* parent)
{
    return CreateRowChoicePage(chinPositionPage, parent, "20.2.4. Положение подбородка:",
        { "прогения", "ретрогения", "правильное" }, record->chinPosition);
}

void RusianCardWizard::SaveItem20_2_1()
{
    if (profileTypePage.group)
        record->profileType = ReadChoice(profileTypePage, kFirstThree);
}

void RusianCardWizard::SaveItem20_2_2()
{
    if (upperLipPage.group)
        record->upperLipPosition = ReadChoice(upperLipPage, kFirstThree);
}

void RusianCardWizard::SaveItem20_2_3()
{
    if (lowerLipPage.group)
        record->lowerLipPosition = ReadChoice(lowerLipPage, kFirstThree);
}

void RusianCardWizard::SaveItem20_2_4()
{
    if (chinPositionPage.group)
        record->chinPosition = ReadChoice(chinPositionPage, kFirstThree);
}

// Lets the user pick one of the study's pictures and returns a copy of it. A null image stands for
// every way of ending without one: no study, cancelling, no selection, or a picture that gives no
// image. Callers need just one test.
QImage RusianCardWizard::ChoosePicture()
{
    if (!study)
        return QImage();
    QDialog dialog;
    dialog.setWindowTitle(tr("Pick picture"));
    dialog.setMinimumSize(300, 500);
    auto* layout = new QGridLayout(&dialog);
    // An empty list for the view's external images, so the dialog offers the pictures of the study
    // alone.
    Images::ExternalImageList noFiles(nullptr);
    auto* view = new PictureListView(&dialog);
    view->Clear();
    view->SetExternalImageList(&noFiles);
    view->SetStudy(study);
    view->SetOnlyActiveModel(false);
    // The view is given positions in this list, not the images themselves. An empty list adds
    // nothing, and the dialog still opens.
    const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList(false, QString(), false);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        view->AddPicture(int(i));
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(view, 0, 0, 1, 2);
    layout->addWidget(apply, 1, 0);
    layout->addWidget(cancel, 1, 1);
    view->UpdateLayout();
    // The selection is looked at only after the dialog was accepted. Apply can be pressed with
    // nothing selected, so accepting alone is not enough.
    if (!UserDialogs::Current().ExecDialog(&dialog) || !view->HasSelection())
        return QImage();
    const Images::InternalImage* picture = view->GetSelectedPicture();
    // The neutral tone; the copy is ours.
    std::unique_ptr<QImage> decoded(picture ? picture->GetAdjustedImage(0, 100, 100) : nullptr);
    // QImage shares its pixel data by reference count, so the returned image remains valid after
    // the decoded object is deleted on return.
    return decoded ? *decoded : QImage();
}

// Slot of the button on the frontal page. The record changes as soon as a picture is picked,
// without waiting for SaveItem20_1.
void RusianCardWizard::PickPicture()
{
    const QImage chosen = ChoosePicture();
    // A picture that does not decode changes nothing.
    if (chosen.isNull() || !record->frontalFacePhoto.SetPicture(chosen))
        return;
    // The image is read back from the record instead of using the chosen one, so the page shows
    // what was really stored.
    if (facePhotoPicture)
        facePhotoPicture->SetImage(record->frontalFacePhoto.Picture());
}

// The same steps for the profile photo, with its own record field and widget, so the two photos
// are replaced independently.
void RusianCardWizard::Pick2Picture()
{
    const QImage chosen = ChoosePicture();
    // The null test comes first, so a cancelled dialog never reaches SetPicture and the present
    // photo stays. When SetPicture refuses the image, the display is left alone too.
    if (chosen.isNull() || !record->profileFacePhoto.SetPicture(chosen))
        return;
    if (profilePhotoPicture)
        profilePhotoPicture->SetImage(record->profileFacePhoto.Picture());
}

} // namespace Zelk::Components
