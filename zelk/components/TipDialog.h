#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace Zelk::Components {

// A small window with a hint for the next thing to do, placed next to the control it is about; its
// "Show tips" box switches the hints off for good (the ShowTips setting).
class TipDialog : public QWidget {
    Q_OBJECT
public:
    explicit TipDialog(QWidget* parent);

    void SetTipText(const QString& text);
    QString GetTipText() const;
    void SetShowTipsChecked(bool checked);
    // The window's lower right corner 20 pixels above the anchor's position.
    void PlaceNear(QWidget* anchor);
    QWidget* GetAnchor() const { return m_anchor; }

private:
    QLabel* m_text;
    QCheckBox* m_showTips;
    QWidget* m_anchor = nullptr;
};

} // namespace Zelk::Components
