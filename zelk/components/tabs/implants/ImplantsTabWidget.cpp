/*
 * Lists the implants of a study's current geometry and passes the display switches on to the
 * scene. SetStudy carries state from the scene to the widgets: it refills the list, the check
 * boxes and the enabled states. The check box slots carry it the other way, through
 * SetImplantLayer or the safety zone call. Both directions share m_updating, which is set while
 * the code itself changes widgets, so that these changes are not written back. The size commands
 * come from a registry handed in by the caller and may be missing.
 */
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/tabs/implants/ImplantsTabActionsGenerator.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyTabTools.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolBar>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// The row's icon cannot be compared with an implant, so the colour and the lock state drawn in it
// are also kept as item data. IsListItemOutdated reads them back.
constexpr int kColorRole = Qt::UserRole;
constexpr int kLockedRole = Qt::UserRole + 1;

// The name is relative to the layout resources, such as "toolbar/lock.png".
QString Resource(const char* name)
{
    return ApplicationSettings::ApplicationSettings::Instance().GetLayoutResourcePath(QString::fromLatin1(name));
}

// The skin's picture of the lock, else the desktop theme's standard icon of the state, else its
// name written in the list's text colour.
QPixmap LockPicture(bool locked, const QPalette& palette)
{
    constexpr int kSide = 64;
    QPixmap picture = QPixmap(Resource(locked ? "toolbar/lock.png" : "toolbar/unlock.png"));
    // A file that is missing or unreadable gives a null pixmap. A theme without the icon gives a
    // null one too, which leads on to the written text.
    if (picture.isNull())
        picture = QIcon::fromTheme(QLatin1String(locked ? "changes-prevent" : "changes-allow")).pixmap(48, 48);
    // Brings either source to the height of the row picture: a 48x48 theme icon becomes 64x64, and
    // a 32x16 file becomes 64x32 because the aspect ratio is kept.
    if (!picture.isNull())
        return picture.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap text(kSide, kSide);
    // A new pixmap has undefined contents, so it is cleared before the text is drawn.
    text.fill(Qt::transparent);
    QPainter painter(&text);
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(text.rect(), Qt::AlignCenter | Qt::TextWordWrap,
        locked ? ImplantsTabWidget::tr("Locked") : ImplantsTabWidget::tr("Unlocked"));
    return text;
}

// Used both when a row is stored and when it is compared. The two must pack the colour the same
// way, or each refresh would find the rows outdated.
std::uint32_t PackedColor(const Implants::Implant& implant)
{
    return std::uint32_t(implant.GetImplantParameters().color.GetRGB());
}

} // namespace

// Builds the tool bars, the list and the groups in the order their parts depend on each other.
// There is no study yet, so the list starts disabled and SetStudy decides later what can be used.
ImplantsTabWidget::ImplantsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, bool scanBodies)
    : TabVisibility(title, parent, flags, 11)
    , m_mainToolBar(new QToolBar(this))
    , m_toolBar(new QToolBar(this))
    , m_scanBodies(scanBodies)
{
    setObjectName(QStringLiteral("Implants"));
    setMinimumSize(150, 100);
    m_disclaimer = tr("THIS DATA IS PROVIDED \"AS IS\" AND WITHOUT ANY WARRANTIES AS TO PERFORMANCE, ACCURACY OR "
                      "MERCHANTABILITY. STATEMENTS WHICH THE SELLER'S SALESPERSONS MAY HAVE MADE ABOUT THE DATA DO "
                      "NOT CONSTITUTE WARRANTIES AND SHALL NOT BE RELIED ON BY THE USER IN DECIDING WHETHER TO USE "
                      "THE DATA.\n\nTHIS DATA IS PROVIDED WITHOUT ANY EXPRESSED OR IMPLIED WARRANTIES WHATSOEVER. "
                      "BECAUSE OF THE DIVERSITY OF CONDITIONS AND HARDWARE UNDER WHICH THE DATA MAY BE USED, NO "
                      "WARRANTY OF FITNESS FOR A PARTICULAR PURPOSE IS OFFERED. THE USER IS ADVISED TO TEST THE DATA "
                      "THOROUGHLY BEFORE RELYING ON IT. THE USER ACCEPTS THE DATA \"WITH ALL ITS FAULTS\". THE USER "
                      "MUST ASSUME THE ENTIRE RISK OF USING THE PROGRAM");
    // Must come before the tool bars are filled, since GetAction finds nothing until the generator
    // exists.
    m_actions = std::make_unique<ApplicationSettings::ImplantsTabActionsGeneratorImpl>(this, m_scanBodies);
    m_importScanBodies = m_actions->GetAction("Import scan bodies");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());

    // The display switches stay hidden: the drill guide tab and the view menus show them.
    m_displayGroup = new QGroupBox(this);
    auto* displayLayout = new QVBoxLayout(m_displayGroup);
    displayLayout->setContentsMargins(GetContentsMargins());
    displayLayout->setSpacing(GetSpacing());
    // Indexed by the display enumeration, so the order here must follow it: implants, abutments,
    // inserts, sleeves, then safety zones. The first four positions also serve as indices into
    // implantLayers in SetStudy.
    void (ImplantsTabWidget::*const handlers[DisplayCount])(int) = { &ImplantsTabWidget::ShowImplantsCheckBoxStateChangedSlot,
        &ImplantsTabWidget::ShowAbutmentsCheckBoxStateChangedSlot, &ImplantsTabWidget::ShowInsertsCheckBoxStateChangedSlot,
        &ImplantsTabWidget::ShowSleevesCheckBoxStateChangedSlot,
        &ImplantsTabWidget::ShowImplantsSafetyZonesCheckBoxStateChangedSlot };
    for (int d = 0; d < DisplayCount; ++d) {
        // The safety zone box is a child of the tab and not of the group, so it stays in view when
        // the group is hidden.
        m_display[d] = new QCheckBox(d == ShowSafetyZones ? static_cast<QWidget*>(this) : m_displayGroup);
        connect(m_display[d], &QCheckBox::stateChanged, this, handlers[d]);
        if (d != ShowSafetyZones)
            displayLayout->addWidget(m_display[d]);
    }
    layout->addWidget(m_displayGroup);
    m_displayGroup->hide();
    layout->addWidget(m_display[ShowSafetyZones]);

    const int iconSize = ApplicationSettings::ApplicationSettings::Instance().GetToolBarIconSize();
    m_mainToolBar->setIconSize(QSize(iconSize, iconSize));
    m_mainToolBar->addAction(GetAction("Add implant"));
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(GetAction("Open implants library"));
    m_mainToolBar->addSeparator();
    m_mainToolBar->addAction(GetAction("Lock implants"));
    // Null when the tab was made without scan bodies; the separator is then left out as well.
    if (m_importScanBodies) {
        m_mainToolBar->addSeparator();
        m_mainToolBar->addAction(m_importScanBodies);
    }

    m_list = new ListWidget(this);
    m_list->setMinimumHeight(50);
    m_list->setMaximumHeight(5000);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list->setEnabled(false);
    // Twice as wide as high, like the 128x64 row pictures that hold a colour swatch beside a lock.
    m_list->setIconSize(QSize(iconSize * 2, iconSize));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QListWidget::itemChanged, this, &ImplantsTabWidget::ImplantsItemChanged);
    connect(m_list, &QListWidget::currentRowChanged, this, &ImplantsTabWidget::ImplantsCurrentRowChanged);
    connect(m_list, &QWidget::customContextMenuRequested, this,
        &ImplantsTabWidget::ImplantsCustomContextMenuRequestedSlot);
    connect(m_list, &ListWidget::mouseDoubleClickEvent, this, &ImplantsTabWidget::ImplantsItemDoubleClicked);

    layout->addWidget(m_mainToolBar, 0);
    layout->addWidget(m_toolBar, 0);
    layout->addWidget(m_list, 5000);
    // The scan-body group exists only on this path. Other code tests m_scanBodyGroup for null
    // rather than the flag.
    if (m_scanBodies)
        BuildScanBodyGroup();
    BuildAbutmentGroup();
    layout->addWidget(m_abutmentGroup, 0);
    if (m_scanBodyGroup)
        layout->addWidget(m_scanBodyGroup, 0);
    // From here on changes of the check boxes count as the user's.
    m_updating = false;
    // The check boxes were made without a text and get it here.
    RetranslateUi();
    UpdateIcons();
}

ImplantsTabWidget::~ImplantsTabWidget() = default;

QAction* ImplantsTabWidget::GetAction(const char* name) const { return m_actions ? m_actions->GetAction(name) : nullptr; }

// Asked for anew at each use instead of being stored, so the tab follows the study when its
// current geometry changes. Null without a study.
Geometry::Geometry* ImplantsTabWidget::Scene() const
{
    return GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
}

// Null without a scene as well as without a selection, so a result other than null also means that
// Scene() is not null.
Implants::Implant* ImplantsTabWidget::SelectedImplant() const
{
    Geometry::Geometry* scene = Scene();
    return scene ? Implants::GetSelectedImplant(*scene) : nullptr;
}

// Runs at construction and again on each language change.
void ImplantsTabWidget::RetranslateUi()
{
    static const char* const names[] = { QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Open implants library"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Lock implants"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Add implant"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Import scan bodies"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Remove"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Export visible insert to STL"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Import selected implant to library"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Change name"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Change color"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Replace"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Replace by name"), QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Edit"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Set leading"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Make parallel to leading"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Set leading (Abutment)"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Make parallel to leading (Abutment)"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Upload sleeve"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Upload insert"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Add scan body"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Remove scan body"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Set as mandibular"),
        QT_TRANSLATE_NOOP("ImplantsTabActionsGenerator", "Set as maxillary") };
    // Each name is both the lookup key and the text to translate. Actions that were not generated,
    // such as the scan-body ones, are passed over.
    for (const char* name : names)
        if (QAction* action = GetAction(name))
            action->setText(QCoreApplication::translate("ImplantsTabActionsGenerator", name));
    m_display[ShowImplants]->setText(tr("Show implants"));
    m_display[ShowAbutments]->setText(tr("Show abutments"));
    m_display[ShowInserts]->setText(tr("Show inserts"));
    m_display[ShowSleeves]->setText(tr("Show sleeves"));
    m_display[ShowSafetyZones]->setText(tr("Show implants safety zones"));
    if (m_libraryDialog)
        m_libraryDialog->RetranslateUi();
}

void ImplantsTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // A new skin: the rows' colours were chosen for the ground of the old one.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && m_list && !m_updating) {
        // UpdateImplantsList compares text, colour, lock and visibility but not the palette, so it
        // would keep rows that match. Emptying the list makes the counts differ and forces new
        // rows.
        m_list->clear();
        UpdateImplantsList();
    }
    TabVisibility::changeEvent(event);
}

void ImplantsTabWidget::UpdateIcons()
{
    const struct {
        const char* action;
        const char* picture;
    } icons[] = { { "Add implant", "toolbar/addimplant.png" }, { "Open implants library", "toolbar/implantslibrary.png" },
        { "Lock implants", "toolbar/lock_implants.png" }, { "Import scan bodies", "toolbar/import-scan-bodies.png" } };
    // The icons are read through the layout resource path, so a call after a change of layout
    // picks up that layout's pictures.
    for (const auto& icon : icons)
        if (QAction* action = GetAction(icon.action))
            action->setIcon(CreateIconWithDisabledState(Resource(icon.picture)));
}

// Adds a bar with those of the four size commands that the registry knows. Meant to be called
// once: a further call would add another bar and connect the same actions again, so one click
// would take two steps.
void ImplantsTabWidget::CreateImplantSizeToolBar(const ApplicationSettings::ActionsGenerator& registry)
{
    auto* bar = new QToolBar(this);
    const int iconSize = ApplicationSettings::ApplicationSettings::Instance().GetToolBarIconSize();
    bar->setIconSize(QSize(iconSize, iconSize));
    const struct {
        const char* name;
        QAction** member;
        void (ImplantsTabWidget::*slot)();
    } steps[] = { { "Narrow implant", &m_narrow, &ImplantsTabWidget::NarrowImplantActionTriggered },
        { "Widen implant", &m_widen, &ImplantsTabWidget::WidenImplantActionTriggered },
        { "Shorten implant", &m_shorten, &ImplantsTabWidget::ShortenImplantActionTriggered },
        { "Lengthen implant", &m_lengthen, &ImplantsTabWidget::LengthenImplantActionTriggered } };
    for (int i = 0; i < 4; ++i) {
        // Parts the two width commands from the two length commands, but only if a width command
        // is there to be parted from.
        if (i == 2 && !bar->actions().isEmpty())
            bar->addSeparator();
        *steps[i].member = registry.GetAction(steps[i].name);
        // A missing command leaves null in its member, which is why SetStudy tests each of the
        // four before using it.
        if (QAction* action = *steps[i].member) {
            bar->addAction(action);
            connect(action, &QAction::triggered, this, steps[i].slot);
        }
    }
    // With no command found the tab's layout stays as it was, without an empty bar.
    if (bar->actions().isEmpty()) {
        delete bar;
        return;
    }
    m_sizeToolBar = bar;
    layout()->addWidget(bar);
}

// Refreshes the whole tab from the study; null empties the hold on it and disables what needs one.
// It also serves for a study already shown, since the list is rebuilt only where it differs.
void ImplantsTabWidget::SetStudy(Studies::Study* study, bool imagePaneActive)
{
    TabVisibility::SetStudy(study);
    // setChecked below emits stateChanged, and without this flag the slots would write the values
    // just read back into the scene.
    m_updating = true;
    m_list->setEnabled(false);
    // Painting is held back until the end so that a rebuilt list does not flicker.
    m_list->setUpdatesEnabled(false);
    // The order matches the has[] array below: narrower, wider, shorter, longer.
    QAction* const sizes[] = { m_narrow, m_widen, m_shorten, m_lengthen };
    bool active = false;
    bool unlocked = false;
    Geometry::Geometry* scene = Scene();
    if (study) {
        // False without a scene, so implants can be neither added nor picked from the list then.
        unlocked = scene && !Geometry::AppliancesOf(*scene).IsImplantsMovementLocked();
        if (scene) {
            UpdateImplantsList();
            const Geometry::GeometryParameters& p = Geometry::ParametersOf(*scene).GetParameters();
            for (int d = 0; d < ShowSafetyZones; ++d)
                m_display[d]->setChecked(p.implantLayers[d]);
            m_display[ShowSafetyZones]->setChecked(p.safetyZonesShown);
        }
        Implants::Implant* implant = SelectedImplant();
        // An implant here also means a scene, so the branch uses it without another test. An
        // implant without a definition is treated like no selection, because the library steps and
        // layers come from the definition.
        if (implant && implant->GetDefinition()) {
            const Implants::ImplantDefinition& definition = *implant->GetDefinition();
            const Implants::ImplantsLibrary& library = *Implants::ImplantsLibrary::Instance();
            // A size command is enabled only if the library has a neighbour in that direction:
            // with nothing wider than the present implant, Widen goes grey while Narrow may stay
            // on.
            const bool has[] = { library.GetNextNarrower(definition) != nullptr, library.GetNextWider(definition) != nullptr,
                library.GetNextShorter(definition) != nullptr, library.GetNextLonger(definition) != nullptr };
            for (int i = 0; i < 4; ++i)
                if (sizes[i])
                    sizes[i]->setEnabled(has[i]);
            const bool showAbutments
                = Geometry::ParametersOf(*scene).GetParameters().implantLayers[ShowAbutments];
            m_abutmentGroup->setEnabled(true);
            m_showAbutments->setChecked(showAbutments);
            ShowAbutmentValues(definition.GetLayer(1), showAbutments);
            if (m_scanBodyGroup) {
                // Two numberings meet here: the scan body is layer 11 of the definition, while its
                // display switch is entry 5 of implantLayers, the one
                // ShowScanBodyCheckBoxStateChangedSlot sets.
                const Implants::ImplantLayer* scanBody = definition.GetLayer(11);
                // A layer without a mesh file has nothing to display, so the group is disabled as
                // if there were no layer.
                const bool hasMesh = scanBody && !scanBody->meshFile.empty();
                m_scanBodyGroup->setEnabled(hasMesh);
                if (hasMesh) {
                    const bool shown = Geometry::ParametersOf(*scene).GetParameters().implantLayers[5];
                    m_showScanBodies->setChecked(shown);
                    ShowScanBodyValues(scanBody, shown);
                }
            }
        } else {
            m_abutmentGroup->setEnabled(false);
            if (m_scanBodyGroup)
                m_scanBodyGroup->setEnabled(false);
        }
        // Any study counts, even one without a current geometry; the slots test for the scene
        // themselves.
        active = true;
    } else {
        for (QAction* action : sizes)
            if (action)
                action->setEnabled(false);
        m_abutmentGroup->setEnabled(false);
        if (m_scanBodyGroup)
            m_scanBodyGroup->setEnabled(false);
    }
    for (int d = 0; d < ShowSafetyZones; ++d)
        m_display[d]->setEnabled(active);
    // The safety zones need an active image pane besides the study.
    m_display[ShowSafetyZones]->setEnabled(active && imagePaneActive);
    GetAction("Lock implants")->setEnabled(active);
    GetAction("Add implant")->setEnabled(unlocked);
    // The library does not depend on a study and can be opened without one.
    GetAction("Open implants library")->setEnabled(true);
    m_list->setEnabled(unlocked);
    m_list->setUpdatesEnabled(true);
    m_updating = false;
}

// Builds three lines. In an English locale, tooth 11, name "A", row 0, end radii 2 and 1.5 and
// body length 10 give "Tooth: 11", "A (1)" and "(4.00 × 10.00 × 3.00)". IsListItemOutdated
// compares this text, so whatever is added here also triggers a refresh when it changes.
QString ImplantsTabWidget::GetImplantItemText(const Implants::Implant& implant, int row)
{
    const Implants::ImplantParameters& p = implant.GetImplantParameters();
    QString text = tr("Tooth") + QStringLiteral(": %1\n").arg(p.tooth < 0 ? QStringLiteral("-") : QString::number(p.tooth));
    // The name is joined on and not passed through arg(), so a "%1" in a name stays as written.
    // Rows are counted from 1 for the user.
    text += QString::fromStdWString(p.name) + QStringLiteral(" (") + QString::number(row + 1) + QLatin1Char(')');
    // Layer 0 is the body. Without a definition or that layer both diameters read 0.00.
    const Implants::ImplantLayer* body = implant.GetDefinition() ? implant.GetDefinition()->GetLayer(0) : nullptr;
    const double first = body ? 2.0 * body->GetFirstRadius() : 0.0;
    const double last = body ? 2.0 * body->GetLastRadius() : 0.0;
    const QLocale locale;
    // The marker %4 is the multiplication sign and appears twice; the values are first diameter,
    // length, last diameter.
    text += QStringLiteral("\n(%1 %4 %2 %4 %3)")
                .arg(locale.toString(first, 'f', 2), locale.toString(implant.GetBodyLength(false), 'f', 2),
                    locale.toString(last, 'f', 2), QString(QChar(0x00D7)));
    if (implant.IsLeading())
        text += QStringLiteral(" (") + tr("Leading") + QLatin1Char(')');
    return text;
}

// Checks everything a row displays: text (with the tooth, the size and the leading mark), colour,
// lock and visibility. A row that does not exist counts as outdated. Anything new shown in a row
// must be compared here too, or a change of it alone would not refresh the list.
bool ImplantsTabWidget::IsListItemOutdated(const Implants::Implant& implant, int row) const
{
    const QListWidgetItem* item = m_list->item(row);
    return !item || item->text() != GetImplantItemText(implant, row)
        || item->data(kColorRole).toUInt() != PackedColor(implant)
        || item->data(kLockedRole).toBool() != implant.IsMovementLocked()
        || item->checkState() != (implant.IsVisible() ? Qt::Checked : Qt::Unchecked);
}

// Follows the scene's selection first, then rebuilds the rows only if their number or contents
// differ. Row numbers and indices into the scene's implants are taken as the same.
void ImplantsTabWidget::UpdateImplantsList()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const std::vector<Geometry::Moveable*>& implants = Geometry::ItemsOf(*scene).GetImplants();
    const int selected = Geometry::ParametersOf(*scene).GetParameters().selectedImplant;
    // SetStudy calls this with the flag already set, so the old value is restored instead of
    // false; otherwise the check boxes it sets next would write to the scene.
    const bool wasUpdating = m_updating;
    m_updating = true;
    // A selection of -1 or beyond the implants leaves the current row alone.
    if (selected >= 0 && selected < int(implants.size()) && selected != m_list->currentRow())
        m_list->setCurrentRow(selected);
    m_updating = wasUpdating;
    // Equal counts are not enough: a rename, a new colour or a lock keeps the number of rows, so
    // each row is compared up to the first difference.
    if (m_list->count() == int(implants.size())) {
        if (implants.empty())
            return;
        bool outdated = false;
        for (int row = 0; row < int(implants.size()) && !outdated; ++row) {
            const auto* implant = dynamic_cast<const Implants::Implant*>(implants[std::size_t(row)]);
            outdated = !implant || IsListItemOutdated(*implant, row);
        }
        if (!outdated)
            return;
    }
    m_updating = true;
    // Clearing changes the current row and so emits signals, hence the flag set before it.
    m_list->clear();
    // Both pictures are made once for all rows, as each may need a file read and scaling.
    const QPixmap lock = LockPicture(true, m_list->palette());
    const QPixmap unlock = LockPicture(false, m_list->palette());
    for (int row = 0; row < int(implants.size()); ++row) {
        const auto* implant = dynamic_cast<const Implants::Implant*>(implants[std::size_t(row)]);
        if (!implant)
            continue;
        QPixmap picture(128, 64);
        picture.fill(Qt::transparent);
        {
            // The inner block ends the painter before the picture is copied into the icon.
            QPainter painter(&picture);
            const Math::Color& c = implant->GetImplantParameters().color;
            painter.fillRect(1, 1, 64, 64, QColor(c.GetRed(), c.GetGreen(), c.GetBlue(), 255));
            // A dark and a light edge: the swatch stands out of a dark and of a light ground, also
            // when its colour is the ground's.
            painter.setPen(QColor(40, 40, 40));
            painter.drawRect(1, 1, 63, 63);
            painter.setPen(QColor(235, 235, 235));
            painter.drawRect(2, 2, 61, 61);
            painter.drawPixmap(65, 1, implant->IsMovementLocked() ? lock : unlock);
        }
        auto* item = new QListWidgetItem(QIcon(picture), GetImplantItemText(*implant, row));
        // Red, as dark or light as the skin's ground needs to read.
        item->setForeground(ReadableColour(QColor(255, 0, 0), m_list->palette().color(QPalette::Base)));
        item->setData(kColorRole, PackedColor(*implant));
        item->setData(kLockedRole, implant->IsMovementLocked());
        item->setCheckState(implant->IsVisible() ? Qt::Checked : Qt::Unchecked);
        // Added only when complete: an item outside a list emits no itemChanged while its data and
        // check state are set.
        m_list->addItem(item);
    }
    m_updating = wasUpdating;
}

// Records the flag even without a study, then tells the study and its scene.
void ImplantsTabWidget::visibilityChangedSlot(bool visible)
{
    SetTabVisibleFlag(visible);
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // A comparison study is not told which tab is active, but its scene below is handled like that
    // of any other.
    if (!study->IsComparison())
        study->SetImplantsTabActive(visible);
    if (Geometry::Geometry* scene = Scene()) {
        // Only showing the tab sets the work mode; hiding it leaves the mode for others to change.
        if (visible)
            Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Implants);
        // As the study's switch: the tools stay on once the tab has been in play.
        Geometry::DisplayOf(*scene).StartTools(Studies::TabTools::kImplants);
        study->GeometryChanged();
    }
}

// The common way from the layer check boxes to the scene. It does nothing while the code itself
// updates the widgets, nor without a study or scene.
void ImplantsTabWidget::SetImplantLayer(int layer, bool value)
{
    if (m_updating || !GetStudy())
        return;
    if (Geometry::Geometry* scene = Scene())
        Geometry::DisplayOf(*scene).SetImplantLayerSwitch(layer, value);
}

// The numbers are positions in implantLayers: 0 to 3 follow the display enumeration and 5 is the
// scan body. They must agree with what SetStudy reads, or a box would show one layer and switch
// another. A partly checked box counts as off.
void ImplantsTabWidget::ShowImplantsCheckBoxStateChangedSlot(int value) { SetImplantLayer(0, value == Qt::Checked); }
void ImplantsTabWidget::ShowAbutmentsCheckBoxStateChangedSlot(int value) { SetImplantLayer(1, value == Qt::Checked); }
void ImplantsTabWidget::ShowInsertsCheckBoxStateChangedSlot(int value) { SetImplantLayer(2, value == Qt::Checked); }
void ImplantsTabWidget::ShowSleevesCheckBoxStateChangedSlot(int value) { SetImplantLayer(3, value == Qt::Checked); }
void ImplantsTabWidget::ShowScanBodyCheckBoxStateChangedSlot(int value) { SetImplantLayer(5, value == Qt::Checked); }

// Not one of the implant layers: the zones have their own parameter, safetyZonesShown, and their
// own setter, so the same guards are repeated here.
void ImplantsTabWidget::ShowImplantsSafetyZonesCheckBoxStateChangedSlot(int value)
{
    if (m_updating || !GetStudy())
        return;
    if (Geometry::Geometry* scene = Scene())
        Geometry::SetShowImplantSafetyZones(*scene, value == Qt::Checked, nullptr);
}

// For use after a change to the implants: repaints the study first, then lets its components know.
// Without a study it does nothing.
void ImplantsTabWidget::NotifyChanged()
{
    if (Studies::Study* study = GetStudy()) {
        study->Repaint();
        study->ComponentsChanged();
    }
}

} // namespace Zelk::Components
