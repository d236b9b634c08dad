/*
 * Guides the user through building or editing an analysis definition in five pages: name, points,
 * lines, functions and the places of the points on a help picture. The pages share one
 * Cephalometry object that is edited in place, and the lists on them are filled again from it as
 * the user moves between pages. Next depends on a rule for each page, while OnNext, OnBack and
 * OnFinish prepare the page to be entered or store what is pending. On the last page
 * m_placingPoint names the point whose marker is being placed, and its place reaches the analysis
 * only when StorePlacingPoint runs. Saving is a separate call, apart from finishing.
 */
#include "zelk/components/tabs/cephalometry/CephalometryWizard.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryDefinitionEditor.h"
#include "zelk/cephalometry/CephalometryDefinitionWriter.h"
#include "zelk/cephalometry/CephalometryHelpPictures.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/cephalometry/CephalometryHelpPicture.h"
#include "zelk/utils/FileUtils.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QWizardPage>

#include <functional>

namespace Zelk::Components {

namespace {

// A page whose Next follows the wizard's rule for it.
class WizardPage : public QWizardPage {
public:
    WizardPage(QWidget* parent, std::function<bool()> complete)
        : QWizardPage(parent)
        , m_complete(std::move(complete))
    {
        setMouseTracking(true);
        // The layout installs itself on the page; Grid relies on it being a QGridLayout.
        new QGridLayout(this);
    }
    bool isComplete() const override { return m_complete(); }
    // Makes QWizard call isComplete again and enable or disable Next accordingly.
    void Refresh() { emit completeChanged(); }

private:
    std::function<bool()> m_complete;
};

QGridLayout* Grid(QWizardPage* page)
{
    return static_cast<QGridLayout*>(page->layout());
}

int DesktopWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 1280 stands in when there is no primary screen, so that the widths derived from it stay
    // usable.
    return screen ? screen->availableGeometry().width() : 1280;
}

QString ToQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

} // namespace

CephalometryWizard::CephalometryWizard(const QString& title, QWidget* parent)
    : QWizard(parent)
    , m_analysis(std::make_unique<Cephalometry::Cephalometry>())
{
    setWindowTitle(title);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(600, 600);
    setWindowModality(Qt::ApplicationModal);
    setWizardStyle(QWizard::ClassicStyle);
    // Indexed by page ID, so the order has to match the page order. With 2 points the second rule
    // keeps Next disabled; the third point enables it.
    const std::function<bool()> rules[5] = {
        [] { return true; },
        [this] { return m_analysis->GetPoints().size() >= 3; },
        [] { return true; },
        [this] { return !m_analysis->GetFunctions().empty(); },
        [] { return true; },
    };
    for (int id = NamePage; id <= HelpPicturesPage; ++id)
        setPage(id, new WizardPage(this, rules[id]));
    // The pages have to exist by now, because each of these methods fetches its page and that
    // page's grid.
    CreateNamePage();
    CreatePointsPage();
    CreateLinesPage();
    CreateFunctionsPage();
    CreateHelpPicturesPage();
    // A check box never gives up part of its name to its row. The wizard sets its own least size
    // from the page shown and grows to it: a fixed least size of 600 x 600 cut the names of the
    // points and lines pages.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setSizePolicy(QSizePolicy::Minimum, box->sizePolicy().verticalPolicy());
    m_nextPointId = 0;
    m_placingPoint = 0;
    // Back's hook runs on press, before the wizard steps back; Next's and Finish's run as the wizard
    // checks the page it leaves (validateCurrentPage): a page refreshed while its button is held down
    // would lose the click.
    connect(button(QWizard::BackButton), &QAbstractButton::pressed, this, &CephalometryWizard::OnBack);
    connect(this, &QWizard::currentIdChanged, this, [this] { UpdatePageState(); });
}

CephalometryWizard::~CephalometryWizard() = default;

// Never refuses to leave a page: the rules in isComplete already keep the button disabled. It is
// used as the moment at which currentId still names the page being left.
bool CephalometryWizard::validateCurrentPage()
{
    if (currentId() == HelpPicturesPage)
        OnFinish();
    else
        OnNext();
    return true;
}

void CephalometryWizard::CreateNamePage()
{
    QGridLayout* grid = Grid(page(NamePage));
    grid->addWidget(new QLabel(tr("Name:"), page(NamePage)), 3, 1);
    m_nameEdit = new QLineEdit(page(NamePage));
    grid->addWidget(m_nameEdit, 3, 2);
    // Tab goes from the name straight to Next.
    setTabOrder(m_nameEdit, button(QWizard::NextButton));
}

void CephalometryWizard::CreateHelpPicturesPage()
{
    QWizardPage* owner = page(HelpPicturesPage);
    QGridLayout* grid = Grid(owner);
    // Widths follow the screen: at 1920 pixels a quarter gives 480 and a fifth gives 384.
    const int desktop = DesktopWidth();
    m_help.showAll = new QPushButton(tr("Show all points"), owner);
    grid->addWidget(m_help.showAll, 2, 2, 2, 1, Qt::AlignRight);
    m_help.addPicture = new QPushButton(tr("Add help picture"), owner);
    m_help.addPicture->setMinimumWidth(desktop / 4);
    grid->addWidget(m_help.addPicture, 3, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(tr("List of points:"), owner), 4, 1, Qt::AlignLeft);
    m_help.pictures = new QComboBox(owner);
    m_help.pictures->setMinimumWidth(desktop / 4);
    m_help.pictures->setMaxVisibleItems(40);
    grid->addWidget(m_help.pictures, 4, 2, Qt::AlignRight);
    m_help.points = new QListWidget(owner);
    m_help.points->setMinimumWidth(desktop / 5);
    grid->addWidget(m_help.points, 5, 1, Qt::AlignLeft);
    m_help.scroll = new QScrollArea(owner);
    m_help.scroll->setFrameShape(QFrame::NoFrame);
    m_help.scroll->setMinimumWidth(desktop / 5);
    m_help.picture = new CephalometryHelpPicture(m_help.scroll);
    // From here the scroll area owns the picture widget.
    m_help.scroll->setWidget(m_help.picture);
    grid->addWidget(m_help.scroll, 5, 2);
    m_help.previous = new QPushButton(tr("Prev point"), owner);
    m_help.previous->setMinimumWidth(desktop / 4);
    grid->addWidget(m_help.previous, 6, 1);
    m_help.next = new QPushButton(tr("Next point"), owner);
    m_help.next->setMinimumWidth(desktop / 4);
    grid->addWidget(m_help.next, 6, 2);
    // Custom pictures would not be kept in the definition file, and stepping is done in the list.
    m_help.addPicture->hide();
    m_help.previous->hide();
    m_help.next->hide();
    connect(m_help.showAll, &QPushButton::clicked, this, &CephalometryWizard::FinalShowAllPointsClicked);
    connect(m_help.addPicture, &QPushButton::clicked, this, &CephalometryWizard::AddHelpPictureButtonClicked);
    // Connected while the box is still empty, so the first item added in FillHelpPictures already
    // reaches the slot. m_fillingHelpPictures holds it back there.
    connect(m_help.pictures, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CephalometryWizard::HelpPictureChangedSlot);
    connect(m_help.points, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectFinalOnClick);
    connect(m_help.previous, &QPushButton::clicked, this, &CephalometryWizard::PrevPointButtonClicked);
    connect(m_help.next, &QPushButton::clicked, this, &CephalometryWizard::NextPointButtonClicked);
}

void CephalometryWizard::Refuse(const QString& title, const QString& text)
{
    QMessageBox::critical(this, title, text, QMessageBox::Ok);
}

void CephalometryWizard::SetPageComplete(int id)
{
    // The cast gives null for an ID without a page, and then nothing happens.
    if (auto* wizardPage = dynamic_cast<WizardPage*>(page(id)))
        wizardPage->Refresh();
}

void CephalometryWizard::UpdatePageState()
{
    // The titles are only marked for translation here and translated at use, so they follow the
    // current language. Their order is that of the page IDs.
    static const char* const titles[5] = { QT_TR_NOOP("Edit analyse name"), QT_TR_NOOP("Edit points"),
        QT_TR_NOOP("Edit lines"), QT_TR_NOOP("Edit functions"), QT_TR_NOOP("Edit help pictures") };
    const int id = currentId();
    // QWizard reports -1 while no page is open, which must not be used as an index.
    if (id < NamePage || id > HelpPicturesPage)
        return;
    setWindowTitle(tr(titles[id]));
    SetPageComplete(id);
    if (id == HelpPicturesPage && m_help.pictures->currentIndex() > 0) {
        const int row = m_help.points->currentRow();
        m_help.previous->setEnabled(row != 0);
        m_help.next->setEnabled(row != m_help.points->count() - 1);
        m_help.picture->setEnabled(true);
    }
}

// Mouse movement, like the pointer's entry below, serves as an occasion to check the page's rule
// again, so Next follows the current lists.
void CephalometryWizard::mouseMoveEvent(QMouseEvent*)
{
    UpdatePageState();
}

void CephalometryWizard::enterEvent(QEvent*)
{
    UpdatePageState();
}

void CephalometryWizard::OnNext()
{
    const int id = currentId();
    // The same limits as in the page rules. Without them the next page would be prepared from an
    // incomplete definition.
    if ((id == PointsPage && m_analysis->GetPoints().size() < 3) || (id == FunctionsPage && m_analysis->GetFunctions().empty()))
        return;
    if (id == PointsPage)
        FillLinePointBoxes();
    if (id == LinesPage)
        ResetFunctionsPage();
    if (id == FunctionsPage) {
        // The pictures are filled once; on a second visit the box has items, and filling again
        // would list them twice.
        if (m_help.pictures->count() == 0)
            FillHelpPictures();
        UpdatePageState();
        // Clearing the list changes its current row. Unblocked, that would run SelectFinalOnClick,
        // which could store the marker of the last visit in a point.
        m_help.points->blockSignals(true);
        m_help.points->clear();
        for (const Cephalometry::CephalometryPoint& point : m_analysis->GetPoints())
            if (point.function < 1)
                m_help.points->addItem(ToQ(point.name));
        m_help.points->blockSignals(false);
        m_help.picture->SetImage(CurrentHelpImage());
        m_help.picture->setEnabled(true);
        // With -1 the row change below stores nothing and only shows the first point.
        // SelectFinalOnClick then makes that point the one being placed.
        m_placingPoint = -1;
        if (m_help.points->count() > 0)
            m_help.points->setCurrentRow(0);
    }
    UpdatePageState();
}

void CephalometryWizard::FillHelpPictures()
{
    // Adding the first item selects it and emits currentIndexChanged. Without this flag
    // HelpPictureChangedSlot would set all points with another picture ID to picture 0 and clear
    // their places.
    m_fillingHelpPictures = true;
    static const char* const names[Cephalometry::CephalometryHelpPictures::kCount]
        = { QT_TR_NOOP("Default right"), QT_TR_NOOP("Default left"), QT_TR_NOOP("Default rus"),
              QT_TR_NOOP("SWIP") };
    for (int i = 0; i < Cephalometry::CephalometryHelpPictures::kCount; ++i) {
        m_help.pictures->addItem(tr(names[i]));
        // Images and box items are added in pairs, so that a box index is also an index into
        // m_helpImages.
        m_helpImages.push_back(std::make_unique<QImage>(Cephalometry::CephalometryHelpPictures::GetPicture(i)));
    }
    // An edited definition opens on the picture its points were placed on, so that visiting the
    // page does not move them to another picture.
    for (const Cephalometry::CephalometryPoint& point : m_analysis->GetPoints())
        if (point.function < 1) {
            // Index 0 is already chosen by the first item, so only higher IDs need a change.
            // Looking at the first plain point is enough, since one analysis uses one picture.
            if (point.helpPictureId > 0 && point.helpPictureId < m_help.pictures->count())
                m_help.pictures->setCurrentIndex(point.helpPictureId);
            break;
        }
    m_fillingHelpPictures = false;
    m_help.picture->setEnabled(true);
}

void CephalometryWizard::OnBack()
{
    // The press comes before the wizard steps back, so the page to be entered is the current one
    // minus 1.
    const int target = currentId() - 1;
    if (target == LinesPage) {
        FillLinePointBoxes();
        FillPointsPageLineBox();
    }
    if (target == FunctionsPage) {
        for (int i = 0; i < 4; ++i) {
            m_functions.argumentLabels[i]->hide();
            m_functions.arguments[i]->hide();
        }
        FillFunctionTypes();
    }
    UpdatePageState();
}

void CephalometryWizard::OnFinish()
{
    // Stored first, because the place of the last marker lives only in the picture widget until
    // then. Afterwards the selection is cleared with signals blocked, and -1 keeps later calls
    // from storing it again.
    StorePlacingPoint();
    const QSignalBlocker blocker(m_help.points);
    m_help.points->setCurrentRow(-1);
    m_placingPoint = -1;
}

// Null when the box is empty, where the index is -1, or when the index has no image. The image
// stays owned by m_helpImages.
QImage* CephalometryWizard::CurrentHelpImage() const
{
    const int index = m_help.pictures->currentIndex();
    return index >= 0 && index < static_cast<int>(m_helpImages.size()) ? m_helpImages[std::size_t(index)].get()
                                                                         : nullptr;
}

// The list shows only points with function below 1, so its rows differ from positions in the
// analysis. For points with functions 0, 1, 0 row 1 gives index 2: the first point uses up row 0,
// the second is skipped without counting. -1 means no such row.
int CephalometryWizard::PlainPointIndex(int row) const
{
    if (row < 0)
        return -1;
    const std::vector<Cephalometry::CephalometryPoint>& points = m_analysis->GetPoints();
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].function < 1 && row-- == 0)
            return static_cast<int>(i);
    return -1;
}

void CephalometryWizard::StorePlacingPoint()
{
    std::vector<Cephalometry::CephalometryPoint>& points = m_analysis->GetPoints();
    // -1 means that no point is being placed, and then nothing is written.
    if (m_placingPoint < 0 || m_placingPoint >= static_cast<int>(points.size()))
        return;
    Cephalometry::CephalometryPoint& point = points[std::size_t(m_placingPoint)];
    point.helpPictureId = m_help.pictures->currentIndex();
    // Without a marker the point gets the place (0, 0).
    const QPoint place = m_help.picture->markers.empty() ? QPoint() : m_help.picture->markers.front();
    point.pictureX = place.x();
    point.pictureY = place.y();
}

void CephalometryWizard::ShowPointOnPicture(int index)
{
    // The image is set before the marker, so the point's stored place is the last one written.
    // Without a point or a marker only the image is shown.
    m_help.picture->SetImage(CurrentHelpImage());
    const Cephalometry::CephalometryPoint* point = m_analysis->GetPoint(index);
    if (point && !m_help.picture->markers.empty()) {
        m_help.picture->markers.front() = QPoint(point->pictureX, point->pictureY);
        m_help.picture->SetLabel(point->sign);
    }
    m_help.picture->showAll = false;
    m_help.picture->update();
}

void CephalometryWizard::HelpPictureChangedSlot(int nState)
{
    if (m_fillingHelpPictures)
        return;
    m_help.picture->setEnabled(true);
    m_help.picture->show();
    m_help.picture->SetImage(CurrentHelpImage());
    // One analysis uses one help picture: places on another picture mean nothing on this one.
    for (Cephalometry::CephalometryPoint& point : m_analysis->GetPoints())
        if (point.helpPictureId != nState) {
            point.helpPictureId = nState;
            point.pictureX = 0;
            point.pictureY = 0;
        }
    m_help.picture->update();
    UpdatePageState();
}

// Reached by clicks as well as by setCurrentRow. The order matters: the marker still belongs to
// the earlier point, so it is stored before the new point takes it over, and m_placingPoint
// changes last.
void CephalometryWizard::SelectFinalOnClick(int)
{
    const int row = m_help.points->currentRow();
    const int selected = PlainPointIndex(row);
    if (m_placingPoint >= 0) {
        StorePlacingPoint();
        if (selected >= 0)
            ShowPointOnPicture(selected);
    } else {
        m_help.picture->showAll = false;
        if (selected >= 0) {
            ShowPointOnPicture(selected);
        } else {
            m_help.picture->SetImage(CurrentHelpImage());
            m_help.picture->update();
        }
    }
    m_placingPoint = selected;
    UpdatePageState();
}

void CephalometryWizard::NextPointButtonClicked()
{
    StorePlacingPoint();
    const int row = m_help.points->currentRow();
    if (row + 1 < m_help.points->count()) {
        // Emits currentRowChanged, so SelectFinalOnClick runs within this call and has already
        // made the new point the one being placed.
        m_help.points->setCurrentRow(row + 1);
        std::vector<Cephalometry::CephalometryPoint>& points = m_analysis->GetPoints();
        const int current = PlainPointIndex(row + 1);
        const int previous = PlainPointIndex(row);
        // A point still on picture 0 takes over the picture of the point before it. A step from a
        // point on picture 2 to one on picture 0 leaves both on 2.
        if (current >= 0 && previous >= 0 && points[std::size_t(current)].helpPictureId == 0)
            points[std::size_t(current)].helpPictureId = points[std::size_t(previous)].helpPictureId;
        ShowPointOnPicture(current);
    }
    UpdatePageState();
}

// Row 0 is the end of the way back: the marker is stored and the selection stays.
void CephalometryWizard::PrevPointButtonClicked()
{
    StorePlacingPoint();
    const int row = m_help.points->currentRow();
    if (row > 0) {
        m_help.points->setCurrentRow(row - 1);
        ShowPointOnPicture(PlainPointIndex(row - 1));
    }
    UpdatePageState();
}

void CephalometryWizard::FinalShowAllPointsClicked()
{
    // Has to come before the markers are cleared, since it reads the first of them.
    StorePlacingPoint();
    {
        // Unblocked, the row change would run SelectFinalOnClick, which redraws the picture for a
        // single selection.
        const QSignalBlocker blocker(m_help.points);
        m_help.points->setCurrentRow(-1);
    }
    // The first marker will soon belong to the first plain point. With -1 it can't be stored as
    // the place of the point selected before.
    m_placingPoint = -1;
    m_help.picture->markers.clear();
    m_help.picture->markerTexts.clear();
    for (const Cephalometry::CephalometryPoint& point : m_analysis->GetPoints())
        if (point.function < 1) {
            // Places and signs are added together, so that equal indexes in both lists belong to
            // the same point.
            m_help.picture->markers.emplace_back(point.pictureX, point.pictureY);
            m_help.picture->markerTexts.push_back(point.sign);
        }
    m_help.picture->showAll = true;
    m_help.picture->update();
    UpdatePageState();
}

void CephalometryWizard::AddHelpPictureButtonClicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Add help picture"),
        ToQ(ApplicationSettings::ApplicationSettings::Instance().GetImagePath()), tr("Image files (*.jpg)"));
    if (path.isEmpty())
        return;
    auto picture = std::make_unique<QImage>(path);
    if (picture->isNull()) {
        Refuse(tr("Add help picture"), tr("Can not read the picture %1").arg(path));
        return;
    }
    // The image has to be in the list before the box item is chosen: that choice runs
    // HelpPictureChangedSlot, which looks up the image by the box index and moves all points to
    // the new picture.
    m_helpImages.push_back(std::move(picture));
    m_help.pictures->addItem(path);
    m_help.pictures->setCurrentIndex(m_help.pictures->count() - 1);
}

void CephalometryWizard::LoadDefinition(const std::wstring& path)
{
    m_analysis->LoadDefinition(path);
    // References stay valid through the edits only while IDs are list positions.
    Cephalometry::CephalometryDefinitionEditor::NumberByPosition(*m_analysis);
    // The name shown comes from the file, not from the definition's content: "abc.xml" becomes
    // "abc". The ending is recognised in upper case too.
    QString name = ToQ(Utils::FileUtils::GetFileName(path));
    if (name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        name.chop(4);
    m_nameEdit->setText(name);
    // Signals stay blocked to the end of the method, so clearing and filling the lists does not
    // run slots connected to them on half-filled data.
    const QSignalBlocker pointsBlocker(m_points.list);
    const QSignalBlocker linesBlocker(m_lines.list);
    const QSignalBlocker functionsBlocker(m_functions.list);
    m_points.list->clear();
    m_lines.list->clear();
    m_functions.list->clear();
    for (const Cephalometry::CephalometryPoint& point : m_analysis->GetPoints())
        m_points.list->addItem(ToQ(point.name + L" [ " + point.sign + L" ]"));
    // An ID that matches no point gives an empty name, and the line is still listed.
    const auto pointName = [this](int id) {
        const Cephalometry::CephalometryPoint* point = m_analysis->FindPointById(id);
        return point ? ToQ(point->name) : QString();
    };
    for (const Cephalometry::CephalometryLine& line : m_analysis->GetLines())
        m_lines.list->addItem(ToQ(line.name + L" [ " + line.sign + L" ]") + QStringLiteral("\tP1:")
            + pointName(line.firstPointId) + QStringLiteral("\tP2:") + pointName(line.secondPointId));
    for (const Cephalometry::CephalometryFunction& f : m_analysis->GetFunctions())
        m_functions.list->addItem(ToQ(f.name + L" [ " + f.sign + L" ]"));
    // IDs are positions by now, so the count is the first free one: 5 points use 0 to 4 and the
    // next gets 5.
    m_nextPointId = static_cast<int>(m_analysis->GetPoints().size());
}

// Returns the path written, or an empty string both when the dialog is cancelled and when writing
// fails, so a caller can't tell the two apart by the result.
QString CephalometryWizard::SaveDefinition()
{
    QString folder = ToQ(ApplicationSettings::ApplicationSettings::Instance().GetCephalometryDirectory());
    // Prevents a doubled separator: "a/b//" is cut to "a/b" before one slash and the name are
    // added.
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    QString path = UserDialogs::Current().GetSaveFileName(
        this, tr("Save cephalometry XML as"), folder + QLatin1Char('/') + m_nameEdit->text(), tr("XML files (*.xml)"));
    if (path.isEmpty())
        return QString();
    // The tab lists only ".xml" files.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xml");
    return SaveDefinitionTo(path) ? path : QString();
}

bool CephalometryWizard::SaveDefinitionTo(const QString& path)
{
    // The name field is copied into the analysis only here, so edits to it reach the file through
    // this call. The name stays changed even if the write fails.
    m_analysis->SetName(m_nameEdit->text().toStdWString());
    QString error;
    if (Cephalometry::CephalometryDefinitionWriter::Save(*m_analysis, path.toStdWString(), error))
        return true;
    // The user has already seen the message when false is returned, so the caller need not report
    // the failure again.
    Refuse(tr("Saving cephalometry error"), tr("Can not save cephalometry file %1: %2").arg(path, error));
    return false;
}

} // namespace Zelk::Components
