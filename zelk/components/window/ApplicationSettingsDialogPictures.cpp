// The settings dialog's Pictures and Movement thresholds pages.
#include "zelk/components/window/ApplicationSettingsDialog.h"

#include "zelk/components/controls/LineEditWithButtons.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleValidator>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

using Settings = ApplicationSettings::ApplicationSettings;
using Thresholds = ApplicationSettings::MovementThresholds;

// The title and slot tables in BuildPicturesPage must each supply this many entries. A shorter
// initialiser list would still compile, leaving the last title empty and the last slot a null
// pointer. Loading and storing also index the settings' tag arrays up to this bound.
constexpr int kTagCount = 5;
// Width by height in pixels. It is both the label's minimum size and the exact size of a written
// icon, so a picked icon fits its label.
const QSize kTagIconSize(75, 100);

// Maps a zero-based tag to its one-based file name: tag 0 gives "tag1.png" and tag 4 gives
// "tag5.png". Loading and writing both come through here, which keeps them on the same file. The
// folder is asked for on each call rather than cached.
QString TagIconPath(int tag)
{
    const QString folder = QString::fromStdWString(Utils::FileUtils::AddPathSeparator(Settings::Instance().GetImagesDirectory()));
    // Only the literal goes through arg(), so a "%1" inside the folder's own path is left alone.
    return folder + QStringLiteral("tag%1.png").arg(tag + 1);
}

} // namespace

// Builds one group per tag and records its widgets in m_tags in tag order, so that an index into
// m_tags is the tag itself. LoadPicturesAndThresholds, StorePictureTags and PickTagIcon index
// m_tags without a check and need this to have run first. The page has no parent yet, so the
// caller takes it over.
QWidget* ApplicationSettingsDialog::BuildPicturesPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picturesPage"));
    auto* column = new QVBoxLayout(page);
    column->setAlignment(Qt::AlignTop);
    const QString titles[kTagCount] = { tr("First additional picture tag"), tr("Second additional picture tag"),
        tr("Third additional picture tag"), tr("Fourth additional picture tag"), tr("Fifth additional picture tag") };
    // Entry n must be the slot that picks for tag n, because the button in row n is connected to
    // it.
    void (ApplicationSettingsDialog::*const picks[kTagCount])() = {
        &ApplicationSettingsDialog::AdditionalPictureTagSelectIcon1Clicked,
        &ApplicationSettingsDialog::AdditionalPictureTagSelectIcon2Clicked,
        &ApplicationSettingsDialog::AdditionalPictureTagSelectIcon3Clicked,
        &ApplicationSettingsDialog::AdditionalPictureTagSelectIcon4Clicked,
        &ApplicationSettingsDialog::AdditionalPictureTagSelectIcon5Clicked,
    };
    for (int tag = 0; tag < kTagCount; ++tag) {
        auto* group = new QGroupBox(titles[tag], page);
        group->setObjectName(QStringLiteral("pictureTag%1GroupBox").arg(tag + 1));
        auto* grid = new QGridLayout(group);
        TagRow row;
        row.use = new QCheckBox(tr("Use this tag"), group);
        row.name = new QLineEdit(group);
        row.icon = new QLabel(group);
        row.icon->setMinimumSize(kTagIconSize);
        auto* pick = new QPushButton(tr("Pick icon"), group);
        grid->addWidget(row.use, 0, 0);
        grid->addWidget(row.name, 0, 1);
        grid->addWidget(row.icon, 1, 0);
        grid->addWidget(pick, 1, 1, Qt::AlignLeft);
        grid->setColumnStretch(1, 1);
        connect(pick, &QPushButton::clicked, this, picks[tag]);
        m_tags.push_back(row);
        column->addWidget(group);
    }
    return page;
}

// Builds the two groups and adds one m_thresholds entry per edit field, pairing the field with the
// setting it edits. Loading and storing just walk that list, so a further threshold needs only its
// struct member and a line in one of the tables below.
QWidget* ApplicationSettingsDialog::BuildMovementThresholdsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("movementThresholdsPage"));
    auto* row = new QHBoxLayout(page);
    row->setAlignment(Qt::AlignTop);
    // Both validators accept two decimals between -999 and 999. The dialog is their parent because
    // setValidator() does not take ownership, and one validator serves all fields of a group.
    m_movementValidator = new QDoubleValidator(-999, 999, 2, this);
    m_rotationValidator = new QDoubleValidator(-999, 999, 2, this);

    struct Line {
        QString text; // a heading when it has no setting
        float Thresholds::*member;
        const char* key; // the setting's name, also the field's
    };
    const auto group = [&](const QString& title, float step, QDoubleValidator* validator, const std::vector<Line>& lines) {
        auto* box = new QGroupBox(title, page);
        auto* grid = new QGridLayout(box);
        // The next free grid row. A heading takes a whole row, while a label and its field share
        // one, since only adding the field moves the counter on. In the first group "Root
        // Movement" lands on row 0, its warning on 1, its critical on 2 and "A-P Movement" on 3.
        int at = 0;
        for (const Line& line : lines) {
            // A null member pointer never equals a pointer to a real field, not even the struct's
            // first, so this test cannot mistake a setting for a heading.
            if (!line.member) {
                // Headings wrap: the two groups stand side by side in a narrow dialog.
                auto* heading = new QLabel(line.text, box);
                heading->setWordWrap(true);
                heading->setAlignment(Qt::AlignCenter);
                grid->addWidget(heading, at++, 0, 1, 2);
                continue;
            }
            auto* field = new LineEditWithButtons(this, step);
            field->setParent(box);
            field->setObjectName(QLatin1String(line.key));
            field->GetLineEdit()->setValidator(validator);
            auto* label = new QLabel(line.text, box);
            label->setWordWrap(true);
            grid->addWidget(label, at, 0);
            grid->addWidget(field, at++, 1);
            // The entry holds a pointer to member, not an address in one object, so it can be
            // applied to whichever Thresholds object is at hand later.
            m_thresholds.push_back({ field, line.member });
        }
        row->addWidget(box, 0, Qt::AlignTop);
    };
    //: Ostrzezenie
    const QString warning = tr("Warning");
    const QString critical = tr("Critical");
    group(tr("Movement"), 0.1f, m_movementValidator,
        { { tr("Root Movement"), nullptr, nullptr }, { warning, &Thresholds::rootWarning, "RootMovementWarning" }, { critical, &Thresholds::rootCritical, "RootMovementCritical" },
            { tr("A-P Movement"), nullptr, nullptr }, { warning, &Thresholds::apWarning, "APMovementWarning" }, { critical, &Thresholds::apCritical, "APMovementCritical" },
            { tr("Incisors and canines"), nullptr, nullptr }, { tr("Intrusion warning"), &Thresholds::incisorsIntrusionWarning, "IncisorsIntrusionWarning" },
            { tr("Intrusion critical"), &Thresholds::incisorsIntrusionCritical, "IncisorsIntrusionCritical" },
            { tr("Extrusion warning"), &Thresholds::incisorsExtrusionWarning, "IncisorsExtrusionWarning" },
            { tr("Extrusion critical"), &Thresholds::incisorsExtrusionCritical, "IncisorsExtrusionCritical" },
            { tr("Premolars and molars (Extrusion/Intrusion)"), nullptr, nullptr },
            { warning, &Thresholds::molarsExtIntWarning, "MolarsExtIntWarning" }, { critical, &Thresholds::molarsExtIntCritical, "MolarsExtIntCritical" } });
    group(tr("Rotation"), 1.0f, m_rotationValidator,
        { { tr("Upper central incisors and lower incisors"), nullptr, nullptr },
            { warning, &Thresholds::centralIncisorsRotationWarning, "UpperCentralIncisorsAndLowerIncisorsWarning" }, { critical, &Thresholds::centralIncisorsRotationCritical, "UpperCentralIncisorsAndLowerIncisorsCritical" },
            { tr("Canines and premolars"), nullptr, nullptr }, { warning, &Thresholds::caninesPremolarsRotationWarning, "CaninesAndPremolarsWarning" },
            { critical, &Thresholds::caninesPremolarsRotationCritical, "CaninesAndPremolarsCritical" }, { tr("Upper lateral incisors"), nullptr, nullptr },
            { warning, &Thresholds::lateralIncisorsRotationWarning, "UpperLateralIncisorsWarning" }, { critical, &Thresholds::lateralIncisorsRotationCritical, "UpperLateralIncisorsCritical" },
            { tr("Molars"), nullptr, nullptr }, { warning, &Thresholds::molarsRotationWarning, "MolarsWarning" },
            { critical, &Thresholds::molarsRotationCritical, "MolarsCritical" } });
    return page;
}

// Puts the stored general settings into the widgets of both pages. The tag loop relies on m_tags
// being filled; the threshold loop covers whatever m_thresholds holds.
void ApplicationSettingsDialog::LoadPicturesAndThresholds()
{
    const auto& values = Settings::Instance().GetGeneral();
    for (int tag = 0; tag < kTagCount; ++tag) {
        const TagRow& row = m_tags[tag];
        row.use->setChecked(values.useUserPictureTag[tag]);
        // A missing or unreadable icon shows an empty label.
        row.icon->setPixmap(QPixmap::fromImage(QImage(TagIconPath(tag))));
        row.name->setText(QString::fromStdWString(values.userPictureTag[tag]));
    }
    const Thresholds& thresholds = values.thresholds;
    for (const ThresholdRow& row : m_thresholds)
        row.field->GetLineEdit()->setText(LineEditWithButtons::FormatValue(thresholds.*row.member));
}

// Writes back the check boxes and names only. Icons have no part in this, as PickTagIcon puts them
// on disk when they are picked.
void ApplicationSettingsDialog::StorePictureTags()
{
    auto& values = Settings::Instance().ChangeGeneral();
    for (int tag = 0; tag < kTagCount; ++tag)
        values.useUserPictureTag[tag] = m_tags[tag].use->isChecked();
    for (int tag = 0; tag < kTagCount; ++tag)
        values.userPictureTag[tag] = m_tags[tag].name->text().toStdWString();
}

// Mirrors the threshold loop in LoadPicturesAndThresholds, with ReadValue in place of FormatValue.
// A validator lets unfinished input such as a lone "-" stand in a line edit, so ReadValue can be
// handed such text.
void ApplicationSettingsDialog::StoreThresholds()
{
    Thresholds& thresholds = Settings::Instance().ChangeGeneral().thresholds;
    for (const ThresholdRow& row : m_thresholds)
        thresholds.*row.member = LineEditWithButtons::ReadValue(row.field->GetLineEdit()->text());
}

// Turns a chosen picture into the tag's icon file and then shows it. The file changes at once,
// without waiting for StorePictureTags. Every early return comes before the label is touched, so
// it keeps its previous icon.
void ApplicationSettingsDialog::PickTagIcon(int tag)
{
    const QStringList files = UserDialogs::Current().GetOpenFileNames(nullptr, tr("Select icon to tag"), QString(),
        tr("Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)"));
    if (files.isEmpty())
        return;
    // Only the first of several chosen files is taken.
    QImageReader reader(files.first());
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Utils::Log("ApplicationSettingsDialog: %s is no picture: %s", qPrintable(files.first()), qPrintable(reader.errorString()));
        UserDialogs::Current().ShowCritical(this, tr("Error"), tr("File load error. Format is not recognizable."));
        return;
    }
    // Both sides are forced to the target size, so proportions can change: a 300 by 300 picture
    // becomes 75 by 100.
    const QImage icon = picture.scaled(kTagIconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString path = TagIconPath(tag);
    // Written beside the old icon and put in its place only when whole.
    QSaveFile file(path);
    // The order matters: the folder must exist before open(), the file must be open before save(),
    // and commit() comes last because it replaces the old icon. The first failure skips the
    // remaining steps, and without a commit QSaveFile discards what it wrote.
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || !icon.save(&file, "PNG") || !file.commit()) {
        Utils::Log("ApplicationSettingsDialog: the tag icon %s was not written", qPrintable(path));
        UserDialogs::Current().ShowCritical(this, tr("Error"), tr("The icon could not be written to %1.").arg(path));
        return;
    }
    m_tags[tag].icon->setPixmap(QPixmap::fromImage(icon));
}

// The slot names count from one and the tags from zero, so Icon1 means tag 0.
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon1Clicked() { PickTagIcon(0); }
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon2Clicked() { PickTagIcon(1); }
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon3Clicked() { PickTagIcon(2); }
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon4Clicked() { PickTagIcon(3); }
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon5Clicked() { PickTagIcon(4); }

} // namespace Zelk::Components
