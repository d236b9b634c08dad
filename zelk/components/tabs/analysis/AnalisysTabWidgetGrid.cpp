// The tooth-width grid of the analysis tab: a dental chart seen from the front, upper arch above,
// the patient's right on the left, with one value field per tooth measurement some analysis uses.
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include "zelk/components/controls/MeasurementEdit.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

#include <algorithm>
#include <array>
#include <cstddef>

namespace Zelk::Components {

namespace {

// Position of a field's top left corner in chart pixels. A field is 30 by 20, so tooth 11 at x 90
// ends at the midline, x 120, where tooth 21 begins.
struct GridPlace {
    // The measurement id the field is created with and later looked up by.
    int id;
    int x;
    int y;
};

// Teeth 11-18, 21-28, 31-38, 41-48: the width ids 0 to 31; the heights (id + 76) sit in the same
// places.
constexpr std::array<GridPlace, 32> kTeeth { {
    { 0, 90, 0 }, { 1, 60, 10 }, { 2, 40, 30 }, { 3, 20, 50 }, { 4, 10, 70 }, { 5, 3, 90 }, { 6, 3, 110 },
    { 7, 3, 130 }, { 8, 120, 0 }, { 9, 150, 10 }, { 10, 170, 30 }, { 11, 190, 50 }, { 12, 200, 70 },
    { 13, 207, 90 }, { 14, 207, 110 }, { 15, 207, 130 }, { 16, 120, 286 }, { 17, 150, 276 }, { 18, 170, 256 },
    { 19, 190, 236 }, { 20, 200, 216 }, { 21, 207, 196 }, { 22, 207, 176 }, { 23, 207, 156 }, { 24, 90, 286 },
    { 25, 60, 276 }, { 26, 40, 256 }, { 27, 20, 236 }, { 28, 10, 216 }, { 29, 3, 196 }, { 30, 3, 176 },
    { 31, 3, 156 },
} };

// The name is kept as an untranslated key, because the table is built at compile time and the
// language can change later. The array size must equal the number of entries: surplus places would
// be filled with id 0 at 0, 0 and a null name.
struct NamedPlace {
    int id;
    const char* name;
    int x;
    int y;
};

// Segments 32-47 (a tooth's place moved 40 pixels towards the middle), arch widths and lengths
// 48-53, the Modell distances 128-134 and the PAR contact points 54-75 in the gaps between teeth.
// Fields that share a place belong to analyses that are never shown together.
constexpr std::array<NamedPlace, 51> kNamed { {
    { 32, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S1 (15-16)"), 43, 110 },
    { 33, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S2 (13-14)"), 50, 70 },
    { 34, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S3 (11-12)"), 80, 30 },
    { 35, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S4 (21-22)"), 130, 30 },
    { 36, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S5 (23-24)"), 160, 70 },
    { 37, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S6 (25-26)"), 167, 110 },
    { 38, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S6 (35-36)"), 167, 176 },
    { 39, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S5 (33-34)"), 160, 216 },
    { 40, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S4 (31-32)"), 130, 256 },
    { 41, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S3 (41-42)"), 80, 256 },
    { 42, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S2 (43-44)"), 50, 216 },
    { 43, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment S1 (45-46)"), 43, 176 },
    { 44, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 13-14-15"), 50, 70 },
    { 45, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 23-24-25"), 160, 70 },
    { 46, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 33-34-35"), 160, 216 },
    { 47, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 43-44-45"), 50, 216 },
    { 48, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "16-26"), 105, 80 },
    { 49, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "14-24"), 105, 50 },
    { 50, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "34-44"), 105, 236 },
    { 51, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "36-46"), 105, 206 },
    { 52, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Lu (mandible)"), 105, 256 },
    { 53, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Lu (maxilla)"), 105, 30 },
    { 128, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "TPW"), 105, 50 },
    { 129, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "16-26 Central Fissure"), 84, 80 },
    { 130, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "16 - 26 Mesio Palatal Cusp"), 129, 80 },
    { 131, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Angle One Six - Two Three"), 60, 50 },
    { 132, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Angle Two Six - One Three"), 150, 50 },
    { 133, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "36-46 DB Cusp"), 84, 206 },
    { 134, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "36 - 46 Buccal Crista"), 129, 206 },
    { 54, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 15-16"), 31, 110 },
    { 55, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 14-15"), 31, 90 },
    { 56, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 13-14"), 38, 70 },
    { 57, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 12-13"), 53, 50 },
    { 58, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 11-12"), 75, 30 },
    { 59, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 21-11"), 105, 20 },
    { 60, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 21-22"), 135, 30 },
    { 61, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 22-23"), 157, 50 },
    { 62, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 23-24"), 172, 70 },
    { 63, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 24-25"), 179, 90 },
    { 64, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 25-26"), 179, 110 },
    { 65, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 35-36"), 179, 176 },
    { 66, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 34-35"), 179, 196 },
    { 67, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 33-34"), 172, 216 },
    { 68, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 32-33"), 157, 236 },
    { 69, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 31-32"), 135, 256 },
    { 70, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 41-31"), 105, 266 },
    { 71, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 41-42"), 75, 256 },
    { 72, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 42-43"), 53, 236 },
    { 73, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 43-44"), 38, 216 },
    { 74, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 44-45"), 31, 196 },
    { 75, QT_TRANSLATE_NOOP("Zelk::Components::AnalisysTabWidget", "Segment 45-46"), 31, 176 },
} };

// Heights take the ids 76 to 107, directly after the contact points 54 to 75. Id 100 is therefore
// the height of width id 24, tooth 41.
constexpr int kHeightOffset = 76;

// FDI number of a width id 0 to 31.
int ToothNumber(int id) { return (id / 8 + 1) * 10 + id % 8 + 1; }

// True for tooth widths (0 to 31), contact points (54 to 75) and tooth heights (76 to 107).
// Segments, arch fields and Modell distances are not included, and CreateGrid leaves their double
// click unconnected.
bool IsSkippable(int id) { return id <= 31 || (id >= 54 && id <= 107); }

const char* const kSeparatorLook = "background-color: rgb(64, 64, 64);background-image: none;";

// Tab and Backtab from a field go round the shown fields in the grid's own order, so the user can
// measure tooth after tooth without leaving the chart.
class ToothGrid : public QWidget {
public:
    // The fields in Tab order, filled at the end of CreateGrid. The pointers are only borrowed,
    // and none may be null, because the walk below uses them unchecked.
    std::vector<MeasurementEdit*> order;

protected:
    // Qt passes a child's Tab request up to its parent widget, so a key press in any field of the
    // chart arrives here.
    bool focusNextPrevChild(bool next) override
    {
        const auto* current = qobject_cast<const MeasurementEdit*>(QApplication::focusWidget());
        // The search also runs when the cast gave null; it merely compares pointers, and the next
        // test deals with both cases.
        const auto found = std::find(order.begin(), order.end(), current);
        // Focus on something that is not a listed chart field keeps Qt's normal Tab behaviour.
        if (!current || found == order.end())
            return QWidget::focusNextPrevChild(next);
        // Signed, so that it mixes with the iterator difference without conversions to unsigned.
        const auto count = static_cast<std::ptrdiff_t>(order.size());
        const std::ptrdiff_t at = found - order.begin();
        for (std::ptrdiff_t step = 1; step < count; ++step) {
            // Going back adds count - step instead of subtracting step, which keeps the value
            // before the modulo from going negative. With 5 fields, position 1 and step 2, back
            // gives (1 + 3) % 5 = 4 and forward gives 3.
            MeasurementEdit* candidate = order[static_cast<std::size_t>((at + (next ? step : count - step)) % count)];
            // Hidden fields must be passed over, since fields of different analyses can lie on the
            // same spot and only some of them are shown at a time.
            if (candidate->isVisible() && candidate->isEnabled()) {
                candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        // No other field can take the focus. Reporting success keeps it where it is; false would
        // tell Qt that the key was not used.
        return true;
    }
};

} // namespace

// Builds the labels, the lines and then every field of every analysis once, at fixed pixel
// positions without a layout. The local pointer is kept besides m_grid because the Tab order is a
// member of ToothGrid.
void AnalisysTabWidget::CreateGrid()
{
    auto* grid = new ToothGrid;
    m_grid = grid;
    // The tables are made for this size: the lowest fields start at y 286 and end at 306, the
    // rightmost start at x 207 and end at 237.
    m_grid->setFixedSize(240, 306);
    m_captionLabel = new QLabel(m_grid);
    m_captionLabel->setGeometry(0, 133, 240, 20);
    m_captionLabel->setStyleSheet(QStringLiteral("font: bold"));
    m_captionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_activeLabel = new QLabel(m_grid);
    m_activeLabel->setGeometry(0, 155, 240, 20);
    UpdateActiveNameLook();
    m_activeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // One line parts the jaws and two mark the midline, broken off around the labels. They are
    // created before the fields, so a field lying across the midline, such as id 48 from x 105 to
    // 134, is stacked above them.
    for (const QRect& line : { QRect(30, 153, 180, 1), QRect(120, 40, 1, 93), QRect(120, 173, 1, 93) }) {
        auto* separator = new QWidget(m_grid);
        separator->setGeometry(line);
        separator->setStyleSheet(QLatin1String(kSeparatorLook));
    }

    // A chart field is 30 pixels wide: the page font, centred, keeps a width such as "13.6" whole
    // where the skin's larger font cut its first digit.
    QFont small;
    small.setPixelSize(10);
    // The font is captured by reference, which holds because the lambda is used only inside this
    // function.
    auto add = [this, &small](int id, int x, int y) {
        auto* field = new MeasurementEdit(QString(), id, m_grid);
        field->setGeometry(x, y, 30, 20);
        field->setFont(small);
        field->setAlignment(Qt::AlignCenter);
        field->setTextMargins(0, 0, 0, 0);
        field->setText(QStringLiteral("0.0"));
        // The fields cannot be typed into; they take part through the focus and double click
        // signals.
        field->setReadOnly(true);
        connect(field, &MeasurementEdit::FocusIn, this, &AnalisysTabWidget::MeasurementFocusInSlot);
        if (IsSkippable(id))
            connect(field, &MeasurementEdit::DoubleClick, this, &AnalisysTabWidget::MeasurementDoubleClickSlot);
        m_gridFields.push_back(field);
    };
    for (const GridPlace& tooth : kTeeth)
        add(tooth.id, tooth.x, tooth.y);
    // Same coordinates as the widths, ids 76 to 107.
    for (const GridPlace& tooth : kTeeth)
        add(tooth.id + kHeightOffset, tooth.x, tooth.y);
    for (const NamedPlace& place : kNamed)
        add(place.id, place.x, place.y);

    // Tab walks the teeth the way they are measured: widths 18 to 11, 21 to 28, 38 to 31, 41 to 48;
    // the segments; the arch and Modell fields; the heights in the widths' order; the contact points;
    // and from the last contact point back to tooth 18. Hidden fields are passed over.
    std::vector<int> order;
    // Ids grow away from the midline in each quadrant, so the walk counts down in the first and
    // third quadrant and up in the second and fourth. With offset 76 it starts at 83, the height
    // of tooth 18, and ends at 107, the height of tooth 48.
    auto jaws = [&order](int offset) {
        for (int i = 7; i >= 0; --i)
            order.push_back(offset + i);
        for (int i = 8; i <= 15; ++i)
            order.push_back(offset + i);
        for (int i = 23; i >= 16; --i)
            order.push_back(offset + i);
        for (int i = 24; i <= 31; ++i)
            order.push_back(offset + i);
    };
    jaws(0);
    for (int id = 32; id <= 47; ++id)
        order.push_back(id);
    // Listed by hand, as the ids of these fields do not follow the wanted order.
    for (int id : { 49, 48, 131, 128, 132, 129, 130, 133, 134, 50, 51, 53, 52 })
        order.push_back(id);
    jaws(kHeightOffset);
    for (int id = 54; id <= 75; ++id)
        order.push_back(id);
    // Has to come after all fields exist. The list holds 32 + 16 + 13 + 32 + 22 = 115 ids, one for
    // each of the 32 + 32 + 51 fields; a field added to the tables needs a place here too, or Tab
    // from it falls back to Qt's own order.
    for (int id : order)
        grid->order.push_back(FindGridField(id));
}

// Fields are created with an empty name and get it here, so CreateGrid must have run before.
void AnalisysTabWidget::RetranslateGrid()
{
    m_captionLabel->setText(tr("current measurement"));
    for (const GridPlace& tooth : kTeeth) {
        // The number comes from quadrant and position: id 26 gives (26 / 8 + 1) * 10 + 26 % 8 + 1
        // = 43. The width and the height of a tooth share one name.
        const QString name = tr("Tooth %1").arg(ToothNumber(tooth.id));
        FindGridField(tooth.id)->SetName(name);
        FindGridField(tooth.id + kHeightOffset)->SetName(name);
    }
    // Looks the stored key up at run time. The context written in the table has to stay this
    // class's full name, or the lookup finds no translation.
    for (const NamedPlace& place : kNamed)
        FindGridField(place.id)->SetName(tr(place.name));
}

} // namespace Zelk::Components
