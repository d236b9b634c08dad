#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace Zelk::Components {

// The small "Tips" tool window in which a tab shows a hint near one of its widgets. Its "Show tips"
// box starts from the ShowTips setting and writes it when the user toggles it.
class TipDialog : public QDialog {
    Q_OBJECT
public:
    explicit TipDialog(QWidget* parent);

    void SetShowTipsChecked(bool checked);
    void SetText(const QString& text);
    QString GetText() const;
    QCheckBox* GetShowTipsBox() const { return m_showTips; }
    // Moves the dialog so that its bottom-right corner lies 20 pixels above the anchor's top-left
    // corner, in the coordinates of the dialog parent's parent; the anchor must not be a direct child
    // of the dialog's parent.
    void PlaceNear(QWidget* anchor);

private:
    QLabel* m_text;
    QCheckBox* m_showTips;
};

} // namespace Zelk::Components
