/*
 * Shows a hint text above a check box tied to the ShowTips setting. The setting is read once, when
 * the dialog is built; after that, changes flow only from the box to the setting.
 */
#include "zelk/components/tabframe/TipDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Zelk::Components {

TipDialog::TipDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    setWindowTitle(tr("Tips"));
    setFixedSize(200, 100);
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    layout->addWidget(m_text, 1);
    m_showTips = new QCheckBox(tr("Show tips"), this);
    m_showTips->setChecked(ApplicationSettings::ApplicationSettings::Instance().GetShowTips());
    layout->addWidget(m_showTips);
    // Connected after the first setChecked, so loading the setting does not write it back.
    connect(m_showTips, &QCheckBox::toggled, this,
        [](bool on) { ApplicationSettings::ApplicationSettings::Instance().SetShowTips(on); });
}

// A call that changes the box's state emits toggled as a click does, and so writes the setting
// too.
void TipDialog::SetShowTipsChecked(bool checked) { m_showTips->setChecked(checked); }

void TipDialog::SetText(const QString& text) { m_text->setText(text); }

QString TipDialog::GetText() const { return m_text->text(); }

void TipDialog::PlaceNear(QWidget* anchor)
{
    QWidget* owner = parentWidget();
    QWidget* frame = owner ? owner->parentWidget() : nullptr;
    if (!anchor || !anchor->parentWidget())
        return;
    // pos() is relative to the anchor's parent, so the parent does the mapping.
    const QPoint global = anchor->parentWidget()->mapToGlobal(anchor->pos());
    const QPoint at = frame ? frame->mapFromGlobal(global) : global;
    // With the fixed size of 200 by 100, an anchor at (500, 400) puts the dialog at (300, 280).
    move(at.x() - width(), at.y() - (height() + 20));
}

} // namespace Zelk::Components
