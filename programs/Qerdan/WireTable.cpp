#include "programs/Qerdan/WireTable.h"

#include "programs/older/DesktopDatabase.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVariant>

namespace Qerdan {

QStringList WireTable::Materials()
{
    return { QStringLiteral("All"), QStringLiteral("NiTi 2"), QStringLiteral("Braided"), QStringLiteral("Nitiol"),
        QStringLiteral("NiTi 1"), QStringLiteral("Blue Elgioly"), QStringLiteral("Blue Elgioly Heat Tr."),
        QStringLiteral("S.Steel"), QStringLiteral("Beta Titanium") };
}

QButtonGroup* WireTable::MakeFilter(QWidget* parent, int x, int y)
{
    auto* group = new QButtonGroup(parent);
    const QStringList materials = Materials();
    for (int i = 0; i < materials.size(); ++i) {
        auto* option = new QRadioButton(materials[i], parent);
        option->setObjectName(QStringLiteral("optMateriale_%1").arg(i));
        option->setGeometry(x, y + 20 * i, 170, 20);
        option->setChecked(i == 0);
        group->addButton(option, i);
    }
    return group;
}

bool WireTable::Fill(QTableWidget* grid, const QString& database, const QString& material, const QString& select,
    const QString& nameHeader, QString& error)
{
    grid->clear();
    grid->setRowCount(0);
    grid->setColumnCount(4);
    grid->setHorizontalHeaderLabels({ QString(), nameHeader, QStringLiteral("My"), QStringLiteral("Ws") });
    grid->setColumnHidden(0, true);
    grid->setColumnWidth(1, 3500 / 15);
    grid->setColumnWidth(2, 700 / 15);
    grid->setColumnWidth(3, 700 / 15);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    Older::DesktopDatabase file;
    if (!file.Open(database, error))
        return false;
    QSqlQuery query(file.Connection());
    const bool all = material == Materials().first();
    // The material is a bound value, never part of the statement's text.
    query.prepare(all ? QStringLiteral("SELECT Filo, My, Ws FROM Fili ORDER BY Ws")
                      : QStringLiteral("SELECT Filo, My, Ws FROM Fili WHERE Materiale = ? ORDER BY Ws"));
    if (!all)
        query.addBindValue(material);
    if (!query.exec()) {
        error = QStringLiteral("%1: the wire table cannot be read (%2).").arg(database, query.lastError().text());
        return false;
    }
    int chosen = 0;
    while (query.next()) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        const QString name = query.value(0).toString();
        const QString values[4] = { QString::number(row + 1), name, query.value(1).toString(), query.value(2).toString() };
        for (int column = 0; column < 4; ++column)
            grid->setItem(row, column, new QTableWidgetItem(values[column]));
        if (!select.isEmpty() && name == select)
            chosen = row;
    }
    if (grid->rowCount() > 0)
        grid->selectRow(chosen);
    return true;
}

} // namespace Qerdan
