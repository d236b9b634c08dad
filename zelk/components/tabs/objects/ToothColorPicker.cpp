/*
 * Shows the swatches of one palette at a time in a scrolling grid and keeps a single current
 * colour, which starts as the caller's. The constructor lays out the dialog, shows it, reads the
 * palettes and builds the grid; later a change in the palette box rebuilds it. Clicking a swatch
 * only records its colour until Ok is pressed, while a custom colour accepts the dialog at once.
 * Choosing another palette leaves the recorded colour as it is.
 */
#include "zelk/components/tabs/objects/ToothColorPicker.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/DisplayScale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace Zelk::Components {

ToothColorPicker::ToothColorPicker(const QColor& initial, QWidget* parent, bool applyToAll, float scale)
    : QDialog(parent)
    , m_current(initial)
    , m_initial(initial)
    , m_scale(scale > 0.0f ? scale : Utils::GetDisplayScale())
    , m_paletteLabel(new QLabel(this))
    , m_paletteBox(new QComboBox(this))
    , m_customColor(nullptr)
    , m_scroll(new QScrollArea(this))
    , m_applyToAll(new QCheckBox(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    // The dialog size is rounded, while swatches and gaps are truncated: at scale 1.25 the dialog
    // is 400 by 375, a swatch 80 and a gap 2 (from 2.5).
    setFixedSize(static_cast<int>(std::lround(320.0 * m_scale)), static_cast<int>(std::lround(300.0 * m_scale)));
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_applyToAll->setChecked(applyToAll);
    // The action role neither accepts nor rejects, so this button closes the dialog only through
    // its own slot. It must exist before SetTexts, which show() also reaches through showEvent.
    m_customColor = m_buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_paletteBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ToothColorPicker::UpdateColors);
    connect(m_customColor, &QPushButton::clicked, this, &ToothColorPicker::CustomColorClicked);

    auto* row = new QHBoxLayout;
    row->addWidget(m_paletteLabel);
    row->addWidget(m_paletteBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_applyToAll);
    layout->addWidget(m_buttons);
    SetTexts();
    // The columns come from the scroll area's real width, so the grid is built once it is shown.
    show();
    LoadPalettes();
    UpdateColors();
}

ToothColorPicker::~ToothColorPicker() = default;

QColor ToothColorPicker::GetColor(const QColor& initial, bool* applyToAll, QWidget* parent)
{
    // A null flag pointer starts the box unchecked and is not written to later.
    ToothColorPicker picker(initial, parent, applyToAll && *applyToAll);
    if (!UserDialogs::Current().ExecDialog(&picker))
        return initial;
    if (applyToAll)
        *applyToAll = picker.IsApplyToAllTeeth();
    return picker.GetSelectedColor();
}

bool ToothColorPicker::IsApplyToAllTeeth() const { return m_applyToAll && m_applyToAll->isChecked(); }

int ToothColorPicker::GetSwatchSize() const { return static_cast<int>(64.0f * m_scale); }

int ToothColorPicker::GetSwatchSpacing() const { return static_cast<int>(2.0f * m_scale); }

void ToothColorPicker::LoadPalettes()
{
    m_palettes = ReadToothPalettes(
        QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetPalettesDirectory()));
    {
        // One rebuild after the refill, not one per item.
        const QSignalBlocker block(m_paletteBox);
        m_paletteBox->clear();
        for (const ToothPalette& palette : m_palettes)
            m_paletteBox->addItem(palette.name);
        // With no palettes the index is -1, which UpdateColors turns away before it indexes
        // m_palettes. The box's signals are blocked here, so the rebuild needs the direct call
        // below.
        m_paletteBox->setCurrentIndex(m_palettes.empty() ? -1 : 0);
    }
    UpdateColors();
}

void ToothColorPicker::UpdateColors(int)
{
    const int index = m_paletteBox->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_palettes.size()))
        return;
    // Each button's parent is its cell, so deleting the cell frees the button and its label too.
    // The pointers in the list dangle from then on, hence the clear straight after.
    for (QToolButton* button : m_swatches)
        delete button->parentWidget();
    m_swatches.clear();
    delete m_gridHost; // takes its grid with it
    m_grid = nullptr;

    const ToothPalette& palette = m_palettes[static_cast<std::size_t>(index)];
    const int size = GetSwatchSize();
    const int spacing = GetSwatchSpacing();
    const int columns = ToothPaletteColumns(m_scroll->width(), m_scroll->contentsMargins().left(), size, spacing);
    const int count = static_cast<int>(palette.colors.size());
    // One row more than the full ones takes the remainder: 10 swatches in 4 columns give 10 / 4 +
    // 1 = 3 rows of 4, 4 and 2. With 8 swatches the third row stays empty, because the inner loop
    // stops at count.
    const int rows = count / columns + 1;
    m_gridHost = new QWidget;
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(spacing);
    m_grid->setVerticalSpacing(spacing);
    for (int row = 0, i = 0; row < rows; ++row) {
        for (int column = 0; column < columns && i < count; ++column, ++i) {
            const ToothPaletteColor& swatch = palette.colors[static_cast<std::size_t>(i)];
            auto* cell = new QWidget;
            cell->setFixedSize(size, size);
            auto* button = new QToolButton(cell);
            button->setCheckable(true);
            button->setFixedSize(size, size);
            QPixmap pixmap(size, size);
            pixmap.fill(swatch.color);
            button->setIcon(QIcon(pixmap));
            button->setIconSize(QSize(size, size));
            auto* label = new QLabel(swatch.id, cell);
            label->move(5, 5);
            // The label lies over the button, so it must let clicks through or the swatch could
            // not be chosen at that spot.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setAttribute(Qt::WA_TranslucentBackground);
            // The id is written in the complement of the swatch's colour: (240, 230, 200) gives
            // (15, 25, 55).
            const QColor inverse(255 - swatch.color.red(), 255 - swatch.color.green(), 255 - swatch.color.blue());
            label->setStyleSheet(QStringLiteral("color: %1").arg(inverse.name()));
            // The copied i is a position in the palette's colours, which SwatchClicked looks up in
            // the palette current at that time; the two agree because a palette change rebuilds
            // the buttons.
            connect(button, &QToolButton::clicked, this, [this, i, button] { SwatchClicked(i, button); });
            m_grid->addWidget(cell, row, column);
            m_swatches.push_back(button);
            m_grid->setColumnStretch(column, 0);
        }
        m_grid->setRowStretch(row, 0);
    }
    // The filler keeps the swatches packed at the top left.
    m_grid->addWidget(new QWidget, rows, columns);
    m_grid->setRowStretch(rows, 1);
    m_grid->setColumnStretch(columns, 1);
    m_gridHost->setLayout(m_grid);
    m_scroll->setWidget(m_gridHost);
    m_scroll->setWidgetResizable(true);
    update();
}

void ToothColorPicker::showEvent(QShowEvent* event)
{
    SetTexts();
    QDialog::showEvent(event);
}

void ToothColorPicker::SetTexts()
{
    setWindowTitle(tr("Tooth color"));
    m_paletteLabel->setText(tr("Palette"));
    m_applyToAll->setText(tr("Apply to all teeth"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    m_customColor->setText(tr("Custom color"));
}

void ToothColorPicker::SwatchClicked(int index, QToolButton* button)
{
    // A checkable button has already toggled when the click arrives, so a second click on the
    // chosen swatch would uncheck it. Clearing all and checking this one keeps exactly one marked.
    // setChecked does not emit clicked, so this slot is not entered again.
    for (QToolButton* swatch : m_swatches)
        swatch->setChecked(false);
    button->setChecked(true);
    const int palette = m_paletteBox->currentIndex();
    if (palette >= 0 && palette < static_cast<int>(m_palettes.size()))
        m_current = m_palettes[static_cast<std::size_t>(palette)].colors[static_cast<std::size_t>(index)].color;
}

void ToothColorPicker::CustomColorClicked()
{
    QColor chosen;
    // A false return leaves both the current colour and the open dialog as they were.
    if (!UserDialogs::Current().GetColor(this, tr("Custom color"), chosen))
        return;
    m_current = chosen;
    accept();
}

} // namespace Zelk::Components
