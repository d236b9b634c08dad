#include "programs/suite/PageStack.h"

#include "programs/suite/PageButtons.h"

#include <QHBoxLayout>
#include <QStackedWidget>

namespace Suite {

QWidget* PageStack::Create(QWidget* window, int columnWidth)
{
    auto* layout = new QHBoxLayout(window);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(6);
    QWidget* column = MakeButtonColumn(window, columnWidth);
    layout->addWidget(column);
    m_stack = new QStackedWidget(window);
    layout->addWidget(m_stack, 1);
    return column;
}

void PageStack::Add(std::initializer_list<std::pair<int, QWidget*>> pages, const QWidget* column)
{
    for (const auto& [index, page] : pages) {
        page->setAutoFillBackground(true);
        page->setPalette(column->palette());
        m_byIndex.insert(index, page);
        m_stack->addWidget(page);
    }
}

int PageStack::Current(const QWidget* window) const
{
    if (!m_stack->isVisible() && window->isVisible())
        return -1;
    return m_byIndex.key(m_stack->currentWidget(), -1);
}

void PageStack::Show(int index)
{
    QWidget* page = m_byIndex.value(index);
    m_stack->setVisible(page != nullptr);
    if (page)
        m_stack->setCurrentWidget(page);
}

} // namespace Suite
