/*
 * Shows a word-wrapped hint in a tool window that stays on top, and writes the user's tick
 * straight into the general settings. The caller sets text and tick, then places the window, since
 * its position depends on its size.
 */
#include "zelk/components/TipDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Zelk::Components {

TipDialog::TipDialog(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TipDialog"));
    setWindowTitle(tr("Tip"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_showTips = new QCheckBox(tr("Show tips"), this);
    layout->addWidget(m_text);
    layout->addWidget(m_showTips);
    // Reacts to clicked, which setChecked does not emit, so SetShowTipsChecked leaves the setting
    // alone.
    connect(m_showTips, &QCheckBox::clicked, this, [](bool checked) {
        ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral().showTips = checked;
    });
}

void TipDialog::SetTipText(const QString& text) { m_text->setText(text); }

QString TipDialog::GetTipText() const { return m_text->text(); }

void TipDialog::SetShowTipsChecked(bool checked) { m_showTips->setChecked(checked); }

void TipDialog::PlaceNear(QWidget* anchor)
{
    // A null anchor is stored too, but the window then stays where it is.
    m_anchor = anchor;
    if (!anchor)
        return;
    // The size must fit the current text before width and height are used. With the anchor at
    // (500, 400) and a window of 200 by 80, the corner is (500, 380) and the window moves to (300,
    // 300).
    adjustSize();
    const QPoint corner = anchor->mapToGlobal(QPoint(0, 0)) - QPoint(0, 20);
    move(corner - QPoint(width(), height()));
}

} // namespace Zelk::Components
