#pragma once

#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include <QFont>

#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace Zelk::Components {

// Builds a page of the analysis tab from labels, read-only value fields and the result fields that
// point at grid fields; labels and fields are appended to the page's lists as they are added.
class ValuePageBuilder {
public:
    ValuePageBuilder(AnalisysTabWidget& tab, QWidget*& page, AnalisysTabWidget::ValuePage& values, const QMargins& margins,
        int spacing);

    QLabel* Label(int row, int column, int columnSpan = 1, bool bold = false);
    // A label with no text, placed only for the gap it leaves.
    void Gap(int row, int column);
    void Value(int row, int column);
    void Result(int row, int column, const std::vector<int>& ids);
    // An empty widget of a fixed height.
    void Spacer(int row, int column, int width, int height, int columnSpan = 1, int maximumWidth = -1);
    // The dark line between the jaws.
    void Separator(int row, int columnSpan);
    QGridLayout* GetLayout() const { return m_layout; }

private:
    AnalisysTabWidget& m_tab;
    QWidget* m_page;
    AnalisysTabWidget::ValuePage& m_values;
    QGridLayout* m_layout = nullptr;
    QFont m_normal;
    QFont m_bold;
};

} // namespace Zelk::Components
