/*
 * Builds a white panel of centred labels and afterwards changes just what varies: which module
 * labels are visible, and the text and colour of the update line. The constructor makes every
 * label once and hides the module ones; ShowProgress then reveals them by index, and ModuleShown
 * reads that state back from the labels themselves. Clicks on the link leave the panel through the
 * releaseNotes callback.
 */
#include "programs/Qerdan/QerdanInfoPanel.h"

#include "programs/Qerdan/QerdanMainWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Qerdan {

namespace {

QLabel* Label(const QString& text, QWidget* parent, int points, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

QerdanInfoPanel::QerdanInfoPanel(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("frmInfo"));
    // A plain child widget paints no background of its own, so the white Window colour set below
    // depends on this.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);

    auto* strip = new QHBoxLayout;
    strip->addStretch();
    m_closeInfo = new QPushButton(QStringLiteral("Close info"), this);
    m_closeInfo->setObjectName(QStringLiteral("chiudi_info"));
    m_closeInfo->hide();
    strip->addWidget(m_closeInfo);
    layout->addLayout(strip);

    layout->addStretch(1);
    QLabel* title = Label(QStringLiteral("Orthodontic calculator"), this, 24, true);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setStyleSheet(QStringLiteral("color: #000080"));
    layout->addWidget(title);
    auto* description = Label(QString(), this, 10, false);
    description->setObjectName(QStringLiteral("lblDescrizione"));
    layout->addWidget(description);
    QLabel* version = Label(QStringLiteral("Version: %1.%2.%3")
                                .arg(QerdanVersion::kMajor)
                                .arg(QerdanVersion::kMinor)
                                .arg(QerdanVersion::kRevision),
        this, 14, true);
    version->setObjectName(QStringLiteral("lblVersione"));
    layout->addWidget(version);
    QLabel* link = Label(
        QStringLiteral("<a href=\"notes\" style=\"color: blue\">Click here to read the latest changes introduced to the program</a>"),
        this, 10, false);
    link->setObjectName(QStringLiteral("lbl_Show_releise_notes"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setCursor(Qt::PointingHandCursor);
    // The href is just a marker: QLabel emits linkActivated for it, and the callback is looked up
    // at click time, so it may be assigned after construction.
    connect(link, &QLabel::linkActivated, this, [this] {
        if (releaseNotes)
            releaseNotes();
    });
    layout->addWidget(link);
    m_updateLine = Label(QString(), this, 12, true);
    m_updateLine->setObjectName(QStringLiteral("lbl_info_aggiornamenti"));
    QFont underlined = m_updateLine->font();
    underlined.setUnderline(true);
    m_updateLine->setFont(underlined);
    layout->addWidget(m_updateLine);

    m_modulesPanel = new QWidget(this);
    m_modulesPanel->setObjectName(QStringLiteral("picModuli"));
    auto* modules = new QHBoxLayout(m_modulesPanel);
    // The position in this list is the index ShowProgress takes: 4 reveals "Paint".
    const char* captions[kModules] = { "Main", "Loader", "Draw", "Analizer", "Paint", "Help", "Calc 1", "Calc 2" };
    for (int i = 0; i < kModules; ++i) {
        m_modules[i] = Label(QString::fromLatin1(captions[i]), m_modulesPanel, 14, true);
        m_modules[i]->setObjectName(QStringLiteral("lblModulo_%1").arg(i));
        m_modules[i]->hide();
        modules->addWidget(m_modules[i]);
    }
    layout->addWidget(m_modulesPanel);
    layout->addStretch(1);
}

void QerdanInfoPanel::ShowProgress(int index)
{
    if (index < 0 || index >= kModules)
        return;
    m_modules[index]->show();
    // Runs pending events now, so the label gets painted while the caller is still busy; other
    // queued events are handled in the same call.
    QCoreApplication::processEvents();
}

bool QerdanInfoPanel::ModuleShown(int index) const
{
    // isHidden tells whether the label itself was hidden, so the answer stays true while the panel
    // around it is not on screen.
    return index >= 0 && index < kModules && !m_modules[index]->isHidden();
}

void QerdanInfoPanel::SetModulesVisible(bool visible)
{
    m_modulesPanel->setVisible(visible);
}

void QerdanInfoPanel::info_aggiornamenti(const QString& text, int colour)
{
    // Red sits in the lowest byte: 0x000000FF gives (255, 0, 0) and 0x00FF0000 gives (0, 0, 255).
    // The top byte is ignored.
    const QColor shown(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    QPalette palette = m_updateLine->palette();
    palette.setColor(QPalette::WindowText, shown);
    m_updateLine->setPalette(palette);
    m_updateLine->setText(text);
}

} // namespace Qerdan
