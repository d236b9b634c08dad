#pragma once

#include <QMap>

#include <initializer_list>
#include <utility>

class QStackedWidget;
class QWidget;

namespace Suite {

// The pages of a suite window, stacked beside its button column on the column's colours and found
// by their page index; no page is shown while the window shows none.
class PageStack {
public:
    // The window's frame: the button column of the width at the left, for the caller's buttons, and
    // the stack beside it with all the spare room; the pages are added with Add.
    QWidget* Create(QWidget* window, int columnWidth);
    void Add(std::initializer_list<std::pair<int, QWidget*>> pages, const QWidget* column);
    // The index of the page shown, -1 when the shown window shows none.
    int Current(const QWidget* window) const;
    // Shows the page, or hides the stack for an index with no page.
    void Show(int index);

private:
    QStackedWidget* m_stack = nullptr;
    QMap<int, QWidget*> m_byIndex;
};

} // namespace Suite
