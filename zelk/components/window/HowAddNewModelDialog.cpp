#include "zelk/components/window/HowAddNewModelDialog.h"

#include <QVBoxLayout>
#include <QPushButton>

namespace Zelk::Components {

HowAddNewModelDialog::HowAddNewModelDialog(QWidget* parent)
    : QDialog(parent)
    , m_addOnly(new QPushButton(tr("Add only 3D model"), this))
    , m_merge(new QPushButton(tr("Merge it another model"), this))
{
    setWindowTitle(tr("How to add a new model?"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 150);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_addOnly);
    layout->addWidget(m_merge);
    connect(m_addOnly, &QPushButton::clicked, this, [this] { done(AddOnlyModel); });
    connect(m_merge, &QPushButton::clicked, this, [this] { done(MergeModel); });
}

} // namespace Zelk::Components
