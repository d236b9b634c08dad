/*
 * Reads the wire table from a database file into a grid and hands grid rows back as values. Fill
 * gives the name, My and Ws cells both a text in the user's format and, under Qt::UserRole, the
 * stored value. RowAt reads the stored values alone, so the display format has no bearing on what
 * a caller saves. Materials ties the filter to the query: its positions are the option ids and its
 * texts the values searched for.
 */
#include "programs/Qerdan/WireTable.h"

#include "programs/Qerdan/WireName.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/NumberText.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVariant>

namespace Qerdan {

namespace {

// The cell shows the value in the user's format and keeps it as stored.
QTableWidgetItem* Cell(const QString& shown, const QVariant& stored)
{
    auto* item = new QTableWidgetItem(shown);
    item->setData(Qt::UserRole, stored);
    return item;
}

QTableWidgetItem* NumberCell(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && !value.isNull() ? Cell(Older::NumberText::Shortest(number), number) : Cell(value.toString(), 0.0);
}

} // namespace

// "All" must stay first, since MakeFilter checks position 0 and Fill compares with the first
// entry. The other texts are compared with the Materiale column, so their spelling is part of the
// query.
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
    // Emptied before the file is opened, so a failure leaves no rows of the previous material
    // behind.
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
    // Declared after file and so destroyed before it, while the connection it uses still exists.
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
    // Row 0 stands when no name matches; if a name occurs twice, the later row is selected.
    int chosen = 0;
    while (query.next()) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        const QString name = query.value(0).toString();
        grid->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        grid->setItem(row, 1, Cell(WireName::Shown(name), name));
        grid->setItem(row, 2, NumberCell(query.value(1)));
        grid->setItem(row, 3, NumberCell(query.value(2)));
        if (!select.isEmpty() && name == select)
            chosen = row;
    }
    if (grid->rowCount() > 0)
        grid->selectRow(chosen);
    return true;
}

// A missing cell, as with row -1, gives an empty name or 0.
WireTable::Wire WireTable::RowAt(const QTableWidget& grid, int row)
{
    Wire wire;
    const auto stored = [&](int column) {
        const QTableWidgetItem* item = grid.item(row, column);
        return item ? item->data(Qt::UserRole) : QVariant();
    };
    wire.name = stored(1).toString();
    wire.my = stored(2).toDouble();
    wire.ws = stored(3).toDouble();
    return wire;
}

} // namespace Qerdan
