// The symmetry page of the analysis tab: the switches of the scene's symmetry tool (jaw, free pairs
// or tooth pairs, all pairs shown, axis) and, pair by pair, both members' distances to the symmetry
// plane and the transverse plane with their differences. It shows what the tool holds and changes
// the tool only through the scene's symmetry edits.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/SymetryEdits.h"
#include "zelk/measurements/Symetry.h"
#include "zelk/measurements/SymetryAnalyse.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

namespace {

// The one row made here is a placeholder, since UpdateSymetryPage sets the real row count. Cells
// can't be edited, and a click selects one whole row, so the current row can stand for a pair.
QTableWidget* MakeTable(QWidget* parent, const QStringList& headers)
{
    auto* table = new QTableWidget(1, headers.size(), parent);
    table->setMinimumHeight(100);
    table->setHorizontalHeaderLabels(headers);
    // At least 50 pixels, and never narrower than the column's header ("dx [mm]"): the columns follow
    // their headers, so a skin's font set after the page is built widens them instead of cutting the
    // header.
    QHeaderView* header = table->horizontalHeader();
    header->setMinimumSectionSize(50);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setRowHeight(0, 24);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

// A null background leaves the table's own. The brush is copied into the item, so callers may pass
// the address of a local one. The item has no parent here; the table owns it once setItem has
// taken it.
QTableWidgetItem* Cell(const QString& text, const QBrush* background)
{
    auto* item = new QTableWidgetItem(text);
    if (background)
        item->setBackground(*background);
    item->setForeground(QBrush(QColor(255, 255, 255)));
    return item;
}

// Looks up a colour of the application settings by its index and sets alpha to 1, so a colour
// stored as translucent still fills its cell fully.
QBrush Brush(int colour)
{
    const Math::Color c = ApplicationSettings::ApplicationSettings::Instance().GetColor(colour);
    QColor opaque;
    opaque.setRgbF(static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b), 1.0);
    return QBrush(opaque);
}

// One decimal, with the default locale's decimal sign: 1.26 reads "1.3" or "1,3".
QString Number(float value) { return QLocale().toString(static_cast<double>(value), 'f', 1); }

} // namespace

// Builds the page's widgets and adds the page to m_pages. Buttons and tabs stay without text until
// RetranslateSymetryPage runs, and no tool state is shown until UpdateSymetryPage runs.
void AnalisysTabWidget::CreateSymetryPage()
{
    m_symetryPage = new QWidget;
    auto* controls = new QWidget(m_symetryPage);
    auto* grid = new QGridLayout(controls);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    m_symetry.maxilla = new QRadioButton(controls);
    m_symetry.mandible = new QRadioButton(controls);
    m_symetry.newAxis = new QPushButton(controls);
    m_symetry.axisFromGrid = new QPushButton(controls);
    m_symetry.showAll = new QCheckBox(controls);
    grid->addWidget(m_symetry.maxilla, 0, 0);
    grid->addWidget(m_symetry.newAxis, 0, 1);
    grid->addWidget(m_symetry.mandible, 1, 0);
    grid->addWidget(m_symetry.axisFromGrid, 1, 1);
    grid->addWidget(m_symetry.showAll, 2, 0);
    // An empty widget beside "Show all" that keeps the third grid row at least 30 pixels high.
    auto* gap = new QWidget(controls);
    gap->setMinimumHeight(30);
    grid->addWidget(gap, 2, 1);

    // The headers are built once: letter codes with their translated units.
    const QString mm = tr(" [mm]");
    const QString angle = tr("angle") + tr(" [\u00b0]");
    const QString dx = QStringLiteral("dx") + mm;
    const QString dz = QStringLiteral("dz") + mm;
    const QString x = QStringLiteral("x") + mm;
    const QString z = QStringLiteral("z") + mm;
    m_symetry.tabs = new QTabWidget(m_symetryPage);
    m_symetry.tabs->setMinimumHeight(100);
    m_symetry.tabs->setObjectName(QStringLiteral("SymetryTabWidget"));
    m_symetry.tabs->setAccessibleName(QStringLiteral("SymetryTabWidget"));
    // UpdateSymetryPage counts on this column order: the two differences, then the first member's
    // values, then the second's. That makes 2 + 2 * 2 = 6 columns for free pairs and 2 + 2 * 3 = 8
    // for teeth, where an angle joins each member.
    m_symetry.free = MakeTable(m_symetry.tabs, { dx, dz, x, z, x, z });
    m_symetry.teeth = MakeTable(m_symetry.tabs, { dx, dz, x, z, angle, x, z, angle });
    // The tabs get empty titles here; their indexes are kept so that RetranslateSymetryPage can
    // name them.
    m_symetry.freeTab = m_symetry.tabs->addTab(m_symetry.free, QString());
    m_symetry.teethTab = m_symetry.tabs->addTab(m_symetry.teeth, QString());
    // Qt gives a tab widget's built-in bar this object name. After the renaming the bar can no
    // longer be found under Qt's name, so any further lookup has to use the new one.
    if (QTabBar* bar = m_symetry.tabs->findChild<QTabBar*>(QStringLiteral("qt_tabwidget_tabbar"))) {
        bar->setObjectName(QStringLiteral("SymetryTabBar"));
        bar->setAccessibleName(QStringLiteral("SymetryTabBar"));
    }

    auto* layout = new QVBoxLayout(m_symetryPage);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(controls, 0);
    // The large stretch against the controls' 0 gives the tables all the spare height.
    layout->addWidget(m_symetry.tabs, 5000);
    m_pages->addWidget(m_symetryPage);

    // The signals are connected after the tabs are filled, because adding the first tab already
    // emits currentChanged. A radio button's clicked comes from the user and not from setChecked,
    // but the tab, check box and table signals below also fire on changes made by code, which is
    // why their slots test m_updating.
    for (QRadioButton* jaw : { m_symetry.maxilla, m_symetry.mandible })
        connect(jaw, &QRadioButton::clicked, this, &AnalisysTabWidget::SymetryMaxillaMandibleClickedSlot);
    connect(m_symetry.tabs, &QTabWidget::currentChanged, this, &AnalisysTabWidget::SymetryTabCurrentChangedSlot);
    connect(m_symetry.showAll, &QCheckBox::stateChanged, this, &AnalisysTabWidget::SymetryShowAllStateChangedSlot);
    for (QTableWidget* table : { m_symetry.free, m_symetry.teeth })
        connect(table, &QTableWidget::currentCellChanged, this, &AnalisysTabWidget::SymetryTableCurrentCellChangedSlot);
    connect(m_symetry.newAxis, &QPushButton::clicked, this, &AnalisysTabWidget::SymetryNewAxisClickedSlot);
    connect(m_symetry.axisFromGrid, &QPushButton::clicked, this, &AnalisysTabWidget::SymetryAxisFromGridClickedSlot);
}

// Gives the buttons and tabs the texts that CreateSymetryPage leaves out. It uses the widgets
// without a null test, so the page has to exist first.
void AnalisysTabWidget::RetranslateSymetryPage()
{
    m_symetry.maxilla->setText(tr("Maxilla"));
    m_symetry.mandible->setText(tr("Mandible"));
    m_symetry.newAxis->setText(tr("New axis"));
    m_symetry.axisFromGrid->setText(tr("Axis from grid"));
    m_symetry.showAll->setText(tr("Show all"));
    m_symetry.tabs->setTabText(m_symetry.freeTab, tr("Free"));
    m_symetry.tabs->setTabText(m_symetry.teethTab, tr("From analysis"));
}

// Copies the tool's state into the widgets and refills the table of the mode in use; the other
// table keeps its old rows. Without a study both tables are emptied. With a study but no current
// symmetry, or with another analysis current, the page stays as it was.
void AnalisysTabWidget::UpdateSymetryPage()
{
    if (!GetStudy()) {
        // Emptying a table can report a current row of -1, which
        // SymetryTableCurrentCellChangedSlot drops, so m_updating need not be set yet.
        m_symetry.free->setRowCount(0);
        m_symetry.teeth->setRowCount(0);
        return;
    }
    const Measurements::Symetry* current = CurrentSymetry();
    if (!current || !CurrentAnalysisAs<const Measurements::SymetryAnalyse>())
        return;
    const Measurements::Symetry& symetry = *current;
    const Measurements::SymetryParameters& p = symetry.parameters;
    // The old value is put back at the end instead of false, so a call made inside another update
    // doesn't end that update's guard early.
    const bool updating = m_updating;
    // The setters below emit the same signals as the user's clicks. Without this mark their slots
    // would write the values just read back into the scene as edits.
    m_updating = true;
    m_symetry.maxilla->setChecked(!p.mandible);
    m_symetry.mandible->setChecked(p.mandible);
    m_symetry.showAll->setChecked(p.showAll);
    m_symetry.tabs->setCurrentWidget(p.freeMode ? m_symetry.free : m_symetry.teeth);

    std::vector<Math::Vector> first;
    std::vector<Math::Vector> second;
    symetry.CalculateDistances(first, second);
    // The jaw picks the pair of colour indexes: 9 and 10 for the maxilla, 11 and 12 for the
    // mandible.
    const bool maxilla = m_symetry.maxilla->isChecked();
    const QBrush firstColour = Brush(maxilla ? 9 : 11);
    const QBrush secondColour = Brush(maxilla ? 10 : 12);
    QTableWidget* table = p.freeMode ? m_symetry.free : m_symetry.teeth;
    // Values shown per member: the vector's x and y go under the headers x and z, and for teeth
    // its z goes under the angle.
    const int members = p.freeMode ? 2 : 3;
    // The longer list sets the row count, so a pair with one member still gets a row. With 3 first
    // and 2 second members there are 3 rows, and the last one has blank second cells and blank
    // differences.
    const int rows = static_cast<int>(std::max(first.size(), second.size()));
    table->clearContents();
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        table->setRowHeight(row, 24);
        const auto r = static_cast<std::size_t>(row);
        const bool hasFirst = r < first.size();
        const bool hasSecond = r < second.size();
        for (int k = 0; k < members; ++k) {
            const float a = hasFirst ? (k == 0 ? first[r].x : k == 1 ? first[r].y : first[r].z) : 0.0f;
            const float b = hasSecond ? (k == 0 ? second[r].x : k == 1 ? second[r].y : second[r].z) : 0.0f;
            // With 2 values per member the first member fills columns 2 and 3 and the second 4 and
            // 5; with 3 values they fill 2 to 4 and 5 to 7. A missing member gets empty text but
            // keeps its colour.
            table->setItem(row, 2 + k, Cell(hasFirst ? Number(a) : QString(), &firstColour));
            table->setItem(row, 2 + members + k, Cell(hasSecond ? Number(b) : QString(), &secondColour));
        }
        for (int k = 0; k < 2; ++k) {
            // Signed, first minus second, and blank unless both members exist. The difference is
            // taken before rounding, so it can differ from that of the shown numbers: 1.24 and
            // 1.06 read 1.2 and 1.1, but their difference reads 0.2. Angles get no difference
            // column.
            const float d = hasFirst && hasSecond ? (k == 0 ? first[r].x - second[r].x : first[r].y - second[r].y) : 0.0f;
            table->setItem(row, k, Cell(hasFirst && hasSecond ? Number(d) : QString(), nullptr));
        }
    }
    // The pair is made current once its row exists, and still under m_updating, so the selection
    // isn't sent back to the scene.
    table->setCurrentCell(p.currentPair, 0);
    m_updating = updating;
}

// Serves both radio buttons, so it reads the maxilla button's state and not the signal's argument:
// a click on "Mandible" has already unchecked it, which passes false.
void AnalisysTabWidget::SymetryMaxillaMandibleClickedSlot(bool)
{
    Geometry::Geometry* scene = CurrentScene();
    if (!m_updating && scene)
        Geometry::SymetryEdits::SetMaxilla(*scene, m_symetry.maxilla->isChecked());
}

// Compares the page widget and not the tab index, so the mode doesn't depend on the order of the
// tabs.
void AnalisysTabWidget::SymetryTabCurrentChangedSlot(int)
{
    Geometry::Geometry* scene = CurrentScene();
    if (!m_updating && scene)
        Geometry::SymetryEdits::SetFreeMode(*scene, m_symetry.tabs->currentWidget() == m_symetry.free);
}

void AnalisysTabWidget::SymetryShowAllStateChangedSlot(int)
{
    Geometry::Geometry* scene = CurrentScene();
    if (!m_updating && scene)
        Geometry::SymetryEdits::SetShowAll(*scene, m_symetry.showAll->isChecked());
}

// The row number is the pair's index. A row of -1 means that the table has no current cell and is
// dropped. Moving to another column of the same row also comes here and sets the same pair again.
void AnalisysTabWidget::SymetryTableCurrentCellChangedSlot(int currentRow, int, int, int)
{
    Geometry::Geometry* scene = CurrentScene();
    if (!m_updating && scene && currentRow >= 0)
        Geometry::SymetryEdits::SetCurrentPair(*scene, currentRow);
}

// UpdateSymetryPage doesn't touch the two axis buttons, so neither of their slots needs to test
// m_updating.
void AnalisysTabWidget::SymetryNewAxisClickedSlot()
{
    if (Geometry::Geometry* scene = CurrentScene())
        Geometry::SymetryEdits::NewAxis(*scene);
}

void AnalisysTabWidget::SymetryAxisFromGridClickedSlot()
{
    if (Geometry::Geometry* scene = CurrentScene())
        Geometry::SymetryEdits::AxisFromGrid(*scene);
}

} // namespace Zelk::Components
