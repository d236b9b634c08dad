#pragma once

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/controls/RussianGroupBox.h"

#include <array>
#include <cstdint>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

// The common steps of the clinical card's page builders, shared by the wizard's page files.
namespace Zelk::Components::RusianCardPageParts {

// The page, its vertical layout and the titled group box on top; the box's own layout is the
// caller's.
inline QWidget* NewPage(QWidget* parent, const QString& title, RussianGroupBox*& box)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    box = new RussianGroupBox(title, page);
    layout->addWidget(box, 0);
    return page;
}

// A check box labelled with the page's UTF-8 text.
inline QCheckBox* Check(QWidget* parent, const char* text) { return new QCheckBox(QString::fromUtf8(text), parent); }

// A row of boxes of which at most one is checked, in the group made here in the order of texts.
template <std::size_t N>
std::array<QCheckBox*, N> ChoiceRow(QWidget* page, QWidget* box, QHBoxLayout* row, GroupButton*& group,
    const std::array<const char*, N>& texts)
{
    group = new GroupButton(page);
    std::array<QCheckBox*, N> boxes {};
    for (std::size_t i = 0; i < N; ++i) {
        boxes[i] = new QCheckBox(QString::fromUtf8(texts[i]), box);
        row->addWidget(boxes[i]);
        group->addButton(boxes[i]);
    }
    return boxes;
}

// The stretch under the group box, which keeps it at the top of the page.
inline void EndPage(QWidget* page) { static_cast<QVBoxLayout*>(page->layout())->addWidget(new QWidget, 5000); }

// Runs work under the busy guard, unless a build or another guarded slot is running: the boxes the
// work changes set off nothing further.
template <class Work> void Guarded(bool& busy, Work work)
{
    if (busy)
        return;
    busy = true;
    work();
    busy = false;
}

// Findings that exclude each other: checking one clears the others, a box with its contents. The
// clearing, and loading under the busy flag, set off nothing further.
template <std::size_t B, std::size_t C>
void ExcludeEachOther(QObject* context, bool& busy, const std::array<RussianGroupBox*, B>& boxes,
    const std::array<QCheckBox*, C>& checks)
{
    const auto clearOthers = [boxes, checks](QWidget* keep) {
        for (RussianGroupBox* box : boxes) {
            if (box != keep)
                box->SetChecked(false);
        }
        for (QCheckBox* check : checks) {
            if (check != keep)
                check->setChecked(false);
        }
    };
    bool* flag = &busy;
    for (RussianGroupBox* box : boxes) {
        QObject::connect(box, &QGroupBox::clicked, context, [flag, box, clearOthers](bool) {
            Guarded(*flag, [&] {
                if (box->isChecked())
                    clearOthers(box);
            });
        });
    }
    for (QCheckBox* check : checks) {
        QObject::connect(check, &QCheckBox::stateChanged, context, [flag, check, clearOthers](int) {
            Guarded(*flag, [&] {
                if (check->isChecked())
                    clearOthers(check);
            });
        });
    }
}

// A choice stored as the code of its checked box: box i has codes[i], or i + 1 without codes. A value
// that is no box's code checks none.
template <class Boxes> void ShowChoice(const Boxes& boxes, std::int32_t value, const int* codes = nullptr)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if ((codes ? codes[i] : std::int32_t(i + 1)) == value)
            boxes[i]->setChecked(true);
    }
}

// The code of the group's checked box, 0 when none is.
template <class Boxes>
std::int32_t ReadChoice(const QButtonGroup* group, const Boxes& boxes, const int* codes = nullptr)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (group->checkedButton() == boxes[i])
            return codes ? codes[i] : std::int32_t(i + 1);
    }
    return 0;
}

} // namespace Zelk::Components::RusianCardPageParts
