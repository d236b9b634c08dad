#pragma once

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QPoint;
class QWidget;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// The context menu the picture and note panes of the custom view share: "Set model" with the six
// directions, "Set picture", and "Set note" with the newest and the oldest note. Each choice is one
// undo step on the study's custom-view record (CustomViewPaneCommands).
class CustomViewPaneMenu : public QObject {
    Q_OBJECT
public:
    enum ActionIndex { Top, Bottom, Left, Right, Front, Back, SetPicture, SetNote, SetNewestNote, SetOldestNote, Count };

    // The actions are the owner's children; study gives the study at the moment of the choice.
    CustomViewPaneMenu(QWidget* owner, int pane, std::function<Studies::Study*()> study);

    QAction* GetAction(int index) const { return index >= 0 && index < Count ? m_actions[index] : nullptr; }
    void RetranslateUi();
    // Whether the settings let the user change what a pane shows.
    static bool IsAllowed();
    // Shows the menu at the screen point and waits for the choice; extra, when given, follows a
    // separator.
    void Exec(const QPoint& globalPos, QAction* extra);

public slots:
    void SetModelActionTriggered(QAction* action);
    void SetNoteActionTriggered();
    void SetPictureActionTriggered();
    void SetNewestNoteActionTriggered();
    void SetOldestNoteActionTriggered();

private:
    QWidget* m_owner;
    int m_pane;
    std::function<Studies::Study*()> m_study;
    std::array<QAction*, Count> m_actions {};
};

} // namespace Zelk::Components
