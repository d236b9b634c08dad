#pragma once

#include <QTableView>

#include <array>

class QMenu;
class QStandardItemModel;

namespace Zelk::Studies {
struct RusianData;
}

namespace Zelk::Components {

// The clinical card's tooth-anomaly table of one jaw: six kinds of anomaly by sixteen teeth. Cells
// are never typed into; whenever a cell becomes current a menu of its row's codes opens there, and
// the choice writes the code's text and colour into the cell. The card record is read and written
// only when the owner asks.
class RusianTable : public QTableView {
    Q_OBJECT
public:
    RusianTable(bool upper, QWidget* parent);
    ~RusianTable() override;

    // The six code arrays of this jaw; a value that is no code of its row leaves the cell as it was.
    void LoadFromCard(const Studies::RusianData* card);
    // A cell whose text is no code of its row, or that has no text at all, leaves the card's element.
    void SaveToCard(Studies::RusianData* card) const;

    QStandardItemModel* GetModel() const { return m_model; }
    // The menu of the newest current cell; null before the first one.
    QMenu* GetMenu() const { return m_menu; }

    // Tests stand in for the user at the menu: called with the open menu in place of running it.
    using MenuRunner = void (*)(QMenu* menu);
    static void SetMenuRunner(MenuRunner runner);

public slots:
    void ActionTriggered(QAction* action);
    void updateSelection();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void CreatePresenceMenu();
    void CreatePositionMenu();
    void CreateEruptionMenu();
    void CreateNumberMenu();
    QMenu* NewMenu();
    // Row r's codes: 0 to its last code; -1 for a text that is none of them.
    static int CodeOfText(int row, const QString& text);
    void ShowCode(int row, int column, int code);

    QMenu* m_menu = nullptr;
    QStandardItemModel* m_model = nullptr;
    QModelIndex m_menuCell;
    const bool m_upper;
    QAction* m_plus = nullptr;
    QAction* m_remove = nullptr;
    std::array<QAction*, 10> m_positionActions {};
    std::array<QAction*, 3> m_eruptionActions {};
    std::array<QAction*, 3> m_numberActions {};
};

} // namespace Zelk::Components
