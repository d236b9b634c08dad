#pragma once

#include <QGroupBox>

namespace Zelk::Components {

// A group box whose content folds away when the user clicks its title; expanded at first.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent);

    // The widget that collapsing hides.
    void SetContentWidget(QWidget* content);
    // No effect before a content widget is set; no signal.
    void SetExpanded(bool expanded);
    bool IsExpanded() const { return m_expanded; }

signals:
    // The user folded or unfolded the group.
    void ColapseChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* m_content = nullptr;
    bool m_expanded = true;
};

} // namespace Zelk::Components
