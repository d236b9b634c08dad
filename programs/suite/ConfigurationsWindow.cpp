/*
 * Lets the user edit a fixed number of named archive folders and choose one of them. The
 * constructor builds a row per slot and fills the rows from the settings file. From then on the
 * widgets hold the only working copy: the retrieve and clear buttons change just the selected row.
 * SaveConfigurations, run by the apply button, is the one place that writes the file and hands a
 * folder to the owner.
 */
#include "programs/suite/ConfigurationsWindow.h"

#include "programs/suite/CommonCode.h"
#include "programs/suite/LauncherTexts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Suite {

namespace {

const QString kConfigurationSection = QStringLiteral("ImpostazioniMultiple");

// A name field that takes the focus selects its whole text, also when a click gave it the focus
// (the click itself would place the cursor).
class WholeTextOnFocus : public QObject {
public:
    using QObject::QObject;
    // Works in two steps: the focus event selects the text and remembers the field, and the next
    // mouse release in that field selects it again, because the press in between has dropped the
    // selection. Later clicks place the cursor as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field)
            return false;
        if (event->type() == QEvent::FocusIn) {
            m_selectOnRelease = field;
            field->selectAll();
        } else if (event->type() == QEvent::MouseButtonRelease && m_selectOnRelease == field) {
            m_selectOnRelease = nullptr;
            // The field handles the release first, so that its own mouse handling is finished
            // before the text is selected. Returning true then stops Qt from delivering the same
            // event a second time.
            field->event(event);
            field->selectAll();
            return true;
        }
        return false;
    }

private:
    // The field whose next mouse release selects all; null when none is waiting. One pointer
    // serves all rows, since a new focus simply replaces it.
    QLineEdit* m_selectOnRelease = nullptr;
};

} // namespace

// The window flags leave a title bar without a close button, so the window is left by its buttons
// or by Escape, which rejects like Cancel.
ConfigurationsWindow::ConfigurationsWindow(const QString& settingsFile, const QString& language, Owner owner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_settingsFile(settingsFile)
    , m_language(language)
    , m_owner(std::move(owner))
{
    setObjectName(QStringLiteral("frmGruppoImpostazioni"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setWindowTitle(LauncherTexts::Get(LauncherText::MultipleConfigurations, language) + QLatin1Char(' '));
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QGridLayout;
    auto* focus = new WholeTextOnFocus(this);
    QFont bold = font();
    bold.setBold(true);
    for (int n = 0; n < kSlots; ++n) {
        m_select[n] = new QRadioButton(this);
        m_select[n]->setObjectName(QStringLiteral("opt%1").arg(n));
        m_names[n] = new QLineEdit(this);
        m_names[n]->setObjectName(QStringLiteral("txtDescrizione%1").arg(n));
        m_names[n]->setFrame(false);
        m_names[n]->setFont(bold);
        // Room for the prompt of an empty row, read from its start.
        m_names[n]->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(LauncherTexts::Get(LauncherText::InsertDescription, m_language)) + 16);
        // All name fields share one filter, which the dialog owns as its parent.
        m_names[n]->installEventFilter(focus);
        auto* picture = new QLabel(this);
        picture->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(16, 16));
        m_folders[n] = new QLabel(this);
        m_folders[n]->setObjectName(QStringLiteral("txtPathArchivi%1").arg(n));
        m_folders[n]->setFrameShape(QFrame::Panel);
        m_folders[n]->setFrameShadow(QFrame::Sunken);
        m_folders[n]->setMinimumWidth(300);
        rows->addWidget(m_select[n], n, 0);
        rows->addWidget(m_names[n], n, 1);
        rows->addWidget(picture, n, 2);
        rows->addWidget(m_folders[n], n, 3);
    }
    rows->setColumnStretch(3, 1);
    layout->addLayout(rows);
    layout->addStretch(1);

    auto button = [this](const char* name, LauncherText caption) {
        auto* b = new QPushButton(LauncherTexts::Get(caption, m_language), this);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog, push buttons are auto-default and would take over Enter when focused.
        // Switching that off keeps Enter on the apply button, made the default below.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* apply = button("cmdApplica", LauncherText::Apply);
    QPushButton* cancel = button("cmdAnnulla", LauncherText::Cancel);
    QPushButton* retrieve = button("cmdRecupera", LauncherText::Retrieve);
    QPushButton* clear = button("cmdCancella", LauncherText::Delete);
    apply->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addWidget(retrieve);
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, [this] {
        SaveConfigurations();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Puts the owner's current archive folder into the selected row. Nothing is stored until
    // Apply, and without a selected row the click does nothing.
    connect(retrieve, &QPushButton::clicked, this, [this] {
        const int n = SelectedSlot();
        if (n >= 0)
            m_folders[n]->setText(m_owner.archiveFolder());
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        const int n = SelectedSlot();
        if (n >= 0) {
            m_names[n]->clear();
            m_folders[n]->clear();
        }
    });
    LoadConfigurations();
}

// Blocks until the window closes. The dialog result can be dropped because Apply has already saved
// everything before it accepts.
void ConfigurationsWindow::Display(const QString& settingsFile, const QString& language, Owner owner, QWidget* parent)
{
    ConfigurationsWindow window(settingsFile, language, std::move(owner), parent);
    window.exec();
}

int ConfigurationsWindow::SelectedSlot() const
{
    for (int n = 0; n < kSlots; ++n)
        if (m_select[n]->isChecked())
            return n;
    // The state after opening, as loading selects no row; callers must check for it before using
    // the value as an index.
    return -1;
}

void ConfigurationsWindow::LoadConfigurations()
{
    for (int n = 0; n < kSlots; ++n) {
        const QString name = CommonCode::IniRead(kConfigurationSection, QStringLiteral("Descrizione%1").arg(n), m_settingsFile, false);
        // The prompt is set as real text, and since focus selects the whole field, typing replaces
        // it.
        m_names[n]->setText(name.isEmpty() ? LauncherTexts::Get(LauncherText::InsertDescription, m_language) : name);
        // Setting the text leaves the cursor at the end, which would show only the tail of a long
        // name.
        m_names[n]->setCursorPosition(0);
        m_folders[n]->setText(CommonCode::IniRead(kConfigurationSection, QStringLiteral("PathArchivi%1").arg(n), m_settingsFile, false));
    }
}

// Writes keys numbered from 0, such as "Descrizione0" and "PathArchivi0", matching those
// LoadConfigurations reads.
void ConfigurationsWindow::SaveConfigurations()
{
    for (int n = 0; n < kSlots; ++n) {
        // Radio buttons under one parent exclude each other, so this runs for at most one row.
        // With none selected, the active name in the file and the owner's folder both stay as they
        // were.
        if (m_select[n]->isChecked()) {
            CommonCode::IniWrite(kConfigurationSection, QStringLiteral("ImpostazioneAttiva"), m_names[n]->text(), m_settingsFile);
            m_owner.setArchiveFolder(m_folders[n]->text());
        }
        // Rows are written whether selected or not, so a cleared row also overwrites its old
        // values in the file.
        CommonCode::IniWrite(kConfigurationSection, QStringLiteral("Descrizione%1").arg(n), m_names[n]->text(), m_settingsFile);
        CommonCode::IniWrite(kConfigurationSection, QStringLiteral("PathArchivi%1").arg(n), m_folders[n]->text(), m_settingsFile);
    }
}

} // namespace Suite
