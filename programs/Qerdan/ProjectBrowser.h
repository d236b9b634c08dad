#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace Older {
class IconToolButton;
}

namespace Qerdan {

class Progetto;

// The first page: the data folder's sub-folders with their projects in name order, a preview of
// the chosen project with its units, and the project commands (open, new, save, delete, new
// folder, the default calculator). A new project can take its name, scale and picture from the
// files the arch-diagram program hands over.
class ProjectBrowser : public QWidget {
    Q_OBJECT
public:
    // The start mode in which a new project comes from the hand-over files.
    static constexpr int kModeNewProject = 10;

    explicit ProjectBrowser(Progetto& project, QWidget* parent = nullptr);

    // The folder of the project folders; it must end with a separator.
    void SetDataFolder(const QString& folder) { m_dataFolder = folder; }
    QString DataFolder() const { return m_dataFolder; }
    // Where the arch-diagram program leaves "Byx2Qerdan.ini" and "Byx2Qerdan.bmp": the system's
    // temporary folder unless set.
    void SetHandOverFolder(const QString& folder) { m_handOverFolder = folder; }
    int startMode = 0;
    // The "Program config" choice of the calculator the "Default calculator" button opens.
    std::function<int()> defaultCalculator;
    // The main window's page switch (its DisplayForm codes).
    std::function<void(int form)> showForm;
    std::function<void()> programConfig;

    // Rebuilds the tree (folders only when asked) and disables the project buttons.
    void Fill_Tree(bool foldersOnly);
    // The command line's new project from the hand-over: only the folders, for the user to pick one.
    void OpenNewProject();

    QTreeWidget* Tree() const { return m_tree; }
    QLabel* Preview() const { return m_preview; }
    Older::IconToolButton* Tool(const QString& key) const;
    // A line of text under the preview (the start-up's notes).
    void SetStatus(const QString& text);
    QString Status() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ToolClicked(const QString& key);
    void NodeClicked(QTreeWidgetItem* node);
    void Open();
    void DeleteProject();
    void NewFolder();
    void ShowPreview();
    void EnableProjectButtons(bool project);
    void Show(int form);
    void Arrange();

    Progetto& m_project;
    QString m_dataFolder;
    QString m_handOverFolder;
    QWidget* m_strip = nullptr;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_status = nullptr;
    QList<Older::IconToolButton*> m_tools;
};

} // namespace Qerdan
