/*
 * Lets the user narrow down an attachment in steps: type, then shape, then size and side. The
 * constructor sorts the catalogue's libraries by kind; a type press rebuilds the shape buttons
 * from them, and a shape press refills the size list. Update then shows the later groups and
 * enables OK once type and shape are chosen. The caller runs the dialog and reads the getters
 * afterwards, testing for a delete request first. Without a usable library the controls are not
 * built, and the getters answer with -1 or false.
 */
#include "zelk/components/attachments/AttachmentSelectionDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/AttachmentCatalogue.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

namespace {

// The type number is at once the index into the pictures, the type texts and m_libraries and the
// id of the type button, so all of them must keep the same order.
constexpr int kTypeCount = 3;
const char* const kTypePictures[kTypeCount] = { "classic_attachment.png", "recessed_attachment.png",
    "other_attachment.png" };

void SetPicture(QAbstractButton* button, const QPixmap& picture, int side)
{
    // The size is set even without a picture, so a missing file gives a blank button of the usual
    // size and the row keeps its shape.
    button->setFixedSize(side, side);
    if (picture.isNull())
        return;
    // Pictures that are not square are stretched to fill the button.
    const QPixmap scaled = picture.scaled(side, side, Qt::IgnoreAspectRatio);
    button->setIcon(QIcon(scaled));
    button->setIconSize(scaled.size());
}

// A panel whose only child sits centred in a row.
QWidget* Centred(QWidget* child, Qt::Alignment alignment = Qt::AlignHCenter)
{
    // The layout moves the child into this panel, so showing or hiding the panel does the same to
    // the child. The panel has no parent until the caller adds it to a layout.
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(child, 0, alignment);
    return panel;
}

} // namespace

AttachmentSelectionDialog::AttachmentSelectionDialog(QWidget* parent, bool editing)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumWidth(500);
    setMouseTracking(true);
    setWindowTitle(editing ? tr("Editing attachment") : tr("Attachment selection"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The buttons scale with the screen height; 1080 is assumed when there is no screen.
    m_buttonSide = GetButtonSide(screen ? screen->geometry().height() : 1080);

    for (const Brackets::AttachmentLibrary& entry : Brackets::AttachmentCatalogue::GetLibraries()) {
        // The kind indexes m_libraries below, so an entry outside 0 to 2 has to be left out.
        if (entry.kind < 0 || entry.kind >= kTypeCount)
            continue;
        Library library;
        library.number = entry.number;
        // The catalogue holds the picture as base64 text; the decoded bytes are kept and turned
        // into a pixmap when the shape button is made.
        library.picture = QByteArray::fromBase64(QByteArray::fromStdString(entry.picture));
        // Names and codes are parallel lists: the code at position i belongs to the name at
        // position i, so there must be at least as many codes as names.
        for (std::size_t i = 0; i < entry.sizeNames.size(); ++i) {
            library.sizeNames.push_back(QString::fromUtf8(entry.sizeNames[i].c_str()));
            library.sizeCodes.push_back(entry.sizeCodes[i]);
        }
        m_libraries[entry.kind].push_back(std::move(library));
    }
    const QString typeTexts[kTypeCount] = { tr("Classic"), tr("Recessed"), tr("Other") };
    // Types without a library get no entry, so an empty map means that there is nothing to choose
    // from.
    for (int type = 0; type < kTypeCount; ++type)
        if (!m_libraries[type].empty())
            m_typeNames.insert(typeTexts[type], type);
    // Leaves before BuildControls; the methods that can be called later therefore test their
    // control pointers for null.
    if (m_typeNames.isEmpty()) {
        reject();
        return;
    }
    BuildControls(editing);
    CenterOnScreen();
}

void AttachmentSelectionDialog::BuildControls(bool editing)
{
    auto* main = new QVBoxLayout(this);
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();

    auto* typeBox = new QGroupBox(tr("Pick type"), this);
    auto* typeRow = new QHBoxLayout(typeBox);
    m_typeButtons = new QButtonGroup(this);
    m_typeButtons->setExclusive(true);
    for (int type = 0; type < kTypeCount; ++type) {
        auto* button = new QPushButton(typeBox);
        button->setCheckable(true);
        SetPicture(button, QPixmap(settings.GetLayoutResourcePath(QLatin1String(kTypePictures[type]))), m_buttonSide);
        // A type without libraries keeps its button and id but is not shown.
        button->setVisible(!m_libraries[type].empty());
        m_typeButtons->addButton(button, type);
        typeRow->addWidget(button);
    }
    // The press signal comes before Qt checks the button on release, which is why the press
    // handlers check it themselves. The release then changes nothing, as a checked button of an
    // exclusive group stays checked.
    connect(m_typeButtons, &QButtonGroup::idPressed, this,
        &AttachmentSelectionDialog::AttachmentButtonTypePressed);
    main->addWidget(typeBox);

    m_shapeBox = new QGroupBox(tr("Pick shape"), this);
    m_shapeRow = new QHBoxLayout(m_shapeBox);
    m_shapeBox->hide();
    m_shapeButtons = new QButtonGroup(this);
    m_shapeButtons->setExclusive(true);
    connect(m_shapeButtons, &QButtonGroup::idPressed, this,
        &AttachmentSelectionDialog::AttachmentButtonShapePressed);
    main->addWidget(m_shapeBox);

    auto* middle = new QHBoxLayout;
    m_sizeBox = new QGroupBox(tr("Pick size"), this);
    m_sizeBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* sizeLayout = new QVBoxLayout(m_sizeBox);
    m_sizeList = new QListWidget(m_sizeBox);
    sizeLayout->addWidget(m_sizeList);
    m_sizeBox->hide();
    middle->addWidget(m_sizeBox);

    auto* right = new QVBoxLayout;
    m_positionBox = new QGroupBox(tr("Position"), this);
    m_positionBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* positionRow = new QHBoxLayout(m_positionBox);
    m_positionButtons = new QButtonGroup(this);
    m_positionButtons->setExclusive(true);
    const QString sides[2] = { tr("Buccal"), tr("Lingual") };
    for (int id = 0; id < 2; ++id) {
        auto* button = new QPushButton(sides[id], m_positionBox);
        button->setCheckable(true);
        // "Buccal" starts checked, so a position is set even if the user never touches this group.
        button->setChecked(id == 0);
        m_positionButtons->addButton(button, id);
        positionRow->addWidget(button, 0, Qt::AlignHCenter);
    }
    connect(m_positionButtons, &QButtonGroup::idPressed, this,
        &AttachmentSelectionDialog::LingualMalarButtonPressed);
    m_positionBox->hide();
    right->addWidget(m_positionBox, 0, Qt::AlignHCenter);
    m_freeMovementBox = new QCheckBox(tr("Allow free movement"), this);
    m_freeMovementPanel = Centred(m_freeMovementBox);
    // Editing shows this from the start; otherwise Update shows it once a shape is chosen.
    m_freeMovementPanel->setVisible(editing);
    right->addWidget(m_freeMovementPanel);
    m_deleteButton = new QPushButton(tr("Delete"), this);
    m_deletePanel = Centred(m_deleteButton, Qt::AlignHCenter | Qt::AlignTop);
    // Update leaves this panel alone, so deleting is offered when editing and at no other time.
    m_deletePanel->setVisible(editing);
    right->addWidget(m_deletePanel);
    middle->addLayout(right);
    main->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    m_okButton = new QPushButton(tr("OK"), this);
    // Stays off until Update finds both a type and a shape checked.
    m_okButton->setEnabled(false);
    // Enter does what OK does, not what the first shape button does.
    m_okButton->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(Centred(m_okButton));
    buttons->addWidget(Centred(cancel));
    main->addLayout(buttons);
    connect(m_okButton, &QPushButton::clicked, this, &AttachmentSelectionDialog::AcceptButtonClickedSlot);
    connect(cancel, &QPushButton::clicked, this, &AttachmentSelectionDialog::RejectButtonClickedSlot);
    connect(m_deleteButton, &QPushButton::clicked, this, &AttachmentSelectionDialog::DeleteButtonClickedSlot);
}

void AttachmentSelectionDialog::CenterOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // On a screen 2160 high, a dialog 300 high lands at 1860 / 2 - 400 = 530. On one 1080 high the
    // sum is 390 - 400 = -10, which becomes 0. The area's own offset is added, since the primary
    // screen need not start at 0.
    const QRect area = screen->geometry();
    // Above the centre, where the tooth under the cursor stays visible; never off the top.
    move(area.x() + (area.width() - width()) / 2, area.y() + std::max(0, (area.height() - height()) / 2 - 400));
}

// Searches across all types and returns the first match, so library numbers must be unique over
// the whole catalogue and not just within one kind. The pointer refers into m_libraries and holds
// as long as those lists stay unchanged.
const AttachmentSelectionDialog::Library* AttachmentSelectionDialog::FindLibrary(int number) const
{
    for (const auto& list : m_libraries)
        for (const Library& library : list)
            if (library.number == number)
                return &library;
    return nullptr;
}

void AttachmentSelectionDialog::AttachmentButtonTypePressed(int id)
{
    QAbstractButton* button = m_typeButtons ? m_typeButtons->button(id) : nullptr;
    // Pressing the type that is already chosen must not rebuild the shapes, or the chosen shape
    // would be lost.
    if (!button || m_typeButtons->checkedButton() == button)
        return;
    button->setChecked(true);
    RefreshShapeMap();
    Update();
    // The new type has no shape chosen yet, so Update has just hidden the size and position
    // groups. The dialog goes back to the size it had when a shape was first pressed.
    if (m_rememberedSize.isValid()) {
        adjustSize();
        resize(m_rememberedSize);
    }
}

void AttachmentSelectionDialog::RefreshShapeMap()
{
    if (m_typeNames.isEmpty()) {
        reject();
        return;
    }
    m_shapeBox->show();
    // buttons() returns a list of its own, so removing from the group inside the loop is fine. The
    // buttons are deleted at once, so this must not run from a signal of a shape button.
    for (QAbstractButton* button : m_shapeButtons->buttons()) {
        m_shapeButtons->removeButton(button);
        m_shapeRow->removeWidget(button);
        delete button;
    }
    // No checked type gives -1, which leaves the shape row empty.
    const int type = m_typeButtons->checkedId();
    if (type < 0 || type >= kTypeCount)
        return;
    for (const Library& library : m_libraries[type]) {
        auto* button = new QPushButton(m_shapeBox);
        button->setCheckable(true);
        button->setMinimumSize(m_buttonSide, m_buttonSide);
        QPixmap picture;
        // Bytes that do not decode leave the pixmap null, and SetPicture then makes a blank
        // button.
        picture.loadFromData(library.picture, "PNG");
        SetPicture(button, picture, m_buttonSide);
        // The library number is the button id, so checkedId() leads straight back to the library
        // through FindLibrary.
        m_shapeButtons->addButton(button, library.number);
        m_shapeRow->addWidget(button);
    }
}

void AttachmentSelectionDialog::AttachmentButtonShapePressed(int id)
{
    // Taken before Update brings up the further groups, and once only, so later presses do not
    // overwrite it with the grown size.
    if (!m_rememberedSize.isValid())
        m_rememberedSize = size();
    QAbstractButton* button = m_shapeButtons ? m_shapeButtons->button(id) : nullptr;
    if (!button || m_shapeButtons->checkedButton() == button)
        return;
    button->setChecked(true);
    // Has to follow setChecked, because it reads the checked shape from the group.
    RefreshSizeMap();
    Update();
}

void AttachmentSelectionDialog::RefreshSizeMap()
{
    if (!m_shapeButtons || m_shapeButtons->buttons().isEmpty()) {
        reject();
        return;
    }
    m_sizeNames.clear();
    // Keeps the list from reporting selections while it is half filled; the earlier blocking state
    // is put back at the end.
    const bool blocked = m_sizeList->blockSignals(true);
    m_sizeList->clear();
    if (const Library* library = FindLibrary(m_shapeButtons->checkedId()))
        for (std::size_t i = 0; i < library->sizeNames.size(); ++i) {
            m_sizeNames.insert(library->sizeNames[i], library->sizeCodes[i]);
            // The size code travels as the item's type value, which GetSizeCode and SetSelection
            // read back.
            new QListWidgetItem(library->sizeNames[i], m_sizeList, library->sizeCodes[i]);
        }
    // Preselects the first size, so OK works without a click in the list. A shape without sizes
    // leaves no current item, and GetSizeCode then gives -1.
    if (m_sizeList->count() > 0)
        m_sizeList->setCurrentRow(0);
    m_sizeList->blockSignals(blocked);
}

void AttachmentSelectionDialog::LingualMalarButtonPressed(int id)
{
    QAbstractButton* button = m_positionButtons ? m_positionButtons->button(id) : nullptr;
    if (!button || m_positionButtons->checkedButton() == button)
        return;
    button->setChecked(true);
    Update();
}

// Derives the state of the controls from the checked buttons alone, so it can be called after any
// change.
void AttachmentSelectionDialog::Update()
{
    if (!m_okButton)
        return;
    const bool shape = m_shapeButtons->checkedButton() != nullptr;
    m_okButton->setEnabled(m_typeButtons->checkedButton() && shape);
    m_sizeBox->setVisible(shape);
    m_positionBox->setVisible(shape);
    m_freeMovementPanel->setVisible(shape);
}

void AttachmentSelectionDialog::AcceptButtonClickedSlot() { accept(); }

void AttachmentSelectionDialog::RejectButtonClickedSlot() { reject(); }

void AttachmentSelectionDialog::DeleteButtonClickedSlot()
{
    // Set before accept(), so that the caller finds the flag when exec() returns. Deleting counts
    // as accepted, which is why the flag has to be tested before the other answers.
    m_deleteRequested = true;
    accept();
}

// Replays the user's steps in the same order, since the shape buttons exist only after the type is
// set and the sizes only after the shape. Checking a button from code sends no press signal, so
// the refreshes are called by hand. The type counts from 0.
bool AttachmentSelectionDialog::SetSelection(int type, int library, int sizeCode, bool lingual, bool freeMovement)
{
    if (!m_typeButtons || !m_shapeButtons || !m_positionButtons || !m_sizeList)
        return false;
    QAbstractButton* typeButton = m_typeButtons->button(type);
    if (!typeButton)
        return false;
    typeButton->setChecked(true);
    RefreshShapeMap();
    QAbstractButton* shapeButton = m_shapeButtons->button(library);
    if (!shapeButton)
        return false;
    shapeButton->setChecked(true);
    RefreshSizeMap();
    // An unknown size code leaves the first row selected; the rest of the selection is still
    // applied, and the result is false.
    bool found = false;
    for (int row = 0; row < m_sizeList->count() && !found; ++row)
        if (m_sizeList->item(row)->type() == sizeCode) {
            m_sizeList->setCurrentRow(row);
            found = true;
        }
    QAbstractButton* side = m_positionButtons->button(lingual ? 1 : 0);
    if (!side)
        return false;
    side->setChecked(true);
    m_freeMovementBox->setChecked(freeMovement);
    Update();
    // The groups that Update has just shown can change the dialog's size, so it is placed anew.
    CenterOnScreen();
    return found;
}

// -1 stands both for controls that were not built and for no type chosen.
int AttachmentSelectionDialog::GetType() const { return m_typeButtons ? m_typeButtons->checkedId() : -1; }

int AttachmentSelectionDialog::GetLibraryNumber() const { return m_shapeButtons ? m_shapeButtons->checkedId() : -1; }

int AttachmentSelectionDialog::GetSizeCode() const
{
    const QListWidgetItem* item = m_sizeList ? m_sizeList->currentItem() : nullptr;
    return item ? item->type() : -1;
}

int AttachmentSelectionDialog::GetPosition() const
{
    // 0 is buccal and 1 is lingual, the ids given in BuildControls.
    return m_positionButtons ? m_positionButtons->checkedId() : -1;
}

bool AttachmentSelectionDialog::IsFreeMovementAllowed() const
{
    return m_freeMovementBox && m_freeMovementBox->isChecked();
}

} // namespace Zelk::Components
