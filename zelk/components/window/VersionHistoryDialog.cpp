/*
 * Shows the release notes as read-only plain text with an Ok button. The notes are a static table
 * of untranslated literals; the constructor sets up the widgets and then has FillHistoryText
 * translate the table and join it into one string. A new release needs only a new table entry at
 * the top, since the text follows the order of the table.
 */
#include "zelk/components/window/VersionHistoryDialog.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Holds source texts, not translations: QT_TRANSLATE_NOOP only marks a literal for the translation
// tools, and tr() looks it up later. The context named in each macro must stay the full class
// name, because tr() searches under that. The initializer_list doesn't own its elements; they last
// as long as the table because they are part of its static initialiser. A list assigned to an
// entry later would point to elements that are already gone.
struct Release {
    const char* heading;
    std::initializer_list<const char*> entries;
};

// Newest first.
const Release kReleases[] = {
    { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Vexaplan version 3.0"),
        { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "MacOS support"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Undo/Redo support in all functions"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Teeth segmentation support"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Different skins"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Multiple planes support") } },
    { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Vexaplan version 2.8"),
        { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Adding and calibrating images to the model"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Superimposition of condyle points using XRay picture"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "1:1 model printouts"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Changes in STL export") } },
    { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Vexaplan version 2.6"),
        { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Teeth with brackets placement on arches"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Virtual articulator"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Export to STL"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Calculation of the best occlusion translation") } },
    { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Vexaplan version 2.4"),
        { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "3 types of grid in all dimensions"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Additional text help (guide) to overjet"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Symetry calculated along grid"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "New tab with pictures") } },
    { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Vexaplan version 2.0"),
        { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "PAR-index analysis"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "3D occlusion"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "'Shadow tooth' with initial position for setup tooth movement"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Lock arch position possibility") } },
    { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Vexaplan version 1.6"),
        { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Guides tool"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "New language versions and automatical handling of them"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Showing and handling 3D arch") } },
    { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Vexaplan version 1.4"),
        { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Arch length measurements"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Ruler (visibility is configurable)"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Configuration of decimal separator") } },
    { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Vexaplan version 1.2"),
        { QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Improved teeth transparency"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Right panel possible to hide"),
            QT_TRANSLATE_NOOP("Zelk::Components::VersionHistoryDialog", "Memory of last read model path") } },
};

} // namespace

VersionHistoryDialog::VersionHistoryDialog(QWidget* parent)
    : QDialog(parent)
    , m_text(new QTextEdit(this))
    , m_ok(new QPushButton(tr("Ok"), this))
{
    setWindowTitle(tr("Version history"));
    setWindowModality(Qt::WindowModal);
    // The sizes depend on each other: 560 for the text plus the two side margins of 5 makes 570.
    // In height, 650 and two margins take 660, which leaves 40 for the gap and the button.
    setFixedSize(570, 700);
    m_text->setFixedSize(560, 650);
    m_text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_text->setReadOnly(true);
    // Each entry stays on one line; one wider than the field is reached by scrolling sideways.
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_ok->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_ok, &QPushButton::clicked, this, &VersionHistoryDialog::OkPushButtonClickedSlot);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_text, 0, Qt::AlignTop);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    // The text is made once for each dialog, in the language installed at that moment.
    FillHistoryText();
}

// Builds the whole text anew and replaces what the field showed, so calling it again repeats
// nothing and picks up a changed language.
void VersionHistoryDialog::FillHistoryText()
{
    QString text;
    bool first = true;
    for (const Release& release : kReleases) {
        // Each entry already ends its line, so one more line break gives an empty line between two
        // releases. After "- Multiple planes support" come its own break, this one, and then the
        // 2.8 heading. The first release gets none, which keeps the text from starting with an
        // empty line.
        if (!first)
            text += QLatin1Char('\n');
        first = false;
        // The second break leaves an empty line between the heading and its entries.
        text += tr(release.heading) + QStringLiteral("\n\n");
        for (const char* entry : release.entries)
            text += QStringLiteral("- ") + tr(entry) + QLatin1Char('\n');
    }
    // Nothing follows the oldest version's last entry.
    text.chop(1);
    // Plain text, so characters such as '<' or '&' in a translation show as they are and aren't
    // read as markup.
    m_text->setPlainText(text);
}

void VersionHistoryDialog::OkPushButtonClickedSlot() { accept(); }

} // namespace Zelk::Components
