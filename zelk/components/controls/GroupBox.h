#pragma once

#include <QGroupBox>

namespace Zelk::Components {

// A group box whose content folds away. A collapsed box unfolds on a click anywhere on it, an
// expanded one folds on a click in its title strip (the top 12 pixels); while the pointer is over
// the part that would toggle, the box wears the skin's hover style.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent);
    GroupBox(const QString& title, QWidget* parent);

    // The widget that collapsing hides; not owned.
    void SetContentWidget(QWidget* content);
    // No effect before a content widget is set; no signal.
    void SetExpanded(bool expanded);
    bool IsExpanded() const { return m_expanded; }
    bool IsHovered() const { return m_hover; }

    // For every group box; the main window sets it at each skin change.
    static void SetHoverStyleSheet(const QString& styleSheet);
    static const QString& GetHoverStyleSheet();

signals:
    // After every click that toggles, also when no content widget is set.
    void ColapseChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetHover(bool hover);

    QWidget* m_content = nullptr;
    bool m_expanded = true;
    bool m_hover = false;
};

} // namespace Zelk::Components
