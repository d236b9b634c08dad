/*
 * Shows pairs of label and value in a two-column table inside a small fixed-size tool window. The
 * caller empties it with Clear and then calls AddRow once for each line, in the order in which the
 * lines are to appear. Nothing is sorted or added up here, so a sum has to arrive as a finished
 * text.
 */
#include "zelk/components/tabs/analysis/PARIndexSegmentSumWidget.h"

#include "zelk/components/controls/ReadableColour.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Zelk::Components {

PARIndexSegmentSumWidget::PARIndexSegmentSumWidget(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("PAR Index segment"));
    setFixedSize(300, 200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    m_table = new QTableWidget(this);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setColumnCount(2);
    m_table->setColumnWidth(0, 180);
    m_table->setColumnWidth(1, 70);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table);
}

void PARIndexSegmentSumWidget::Clear()
{
    m_table->clearContents();
    // clearContents deletes the items but keeps the rows; without this the next AddRow would
    // append below empty ones.
    m_table->setRowCount(0);
}

void PARIndexSegmentSumWidget::AddRow(const QString& label, const QString& value)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setRowHeight(row, 24);
    int column = 0;
    for (const QString& text : { label, value }) {
        auto* item = new QTableWidgetItem(text);
        // Black stood at 4.47 against this ground: the readable colour is a near white.
        const QColor ground(106, 115, 145);
        item->setBackground(ground);
        item->setForeground(ReadableColour(Qt::black, ground));
        // The table takes ownership of the item and deletes it with its row.
        m_table->setItem(row, column++, item);
    }
}

} // namespace Zelk::Components
