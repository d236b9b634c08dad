/*
 * Collects what to print and how, and hands the choice to the print function set from outside; it
 * does no printing itself. The three function members are empty during construction and may stay
 * so, since each is tested before its call. For the same reason the constructor cannot ask for the
 * colour mode: the grey box starts unticked until ReadColourMode runs, called from outside or by
 * the set-up button.
 */
#include "programs/Byx_old/windows/PrintSettings.h"

#include "programs/Byx_old/case/TextTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ByxOld {

PrintSettings::PrintSettings(int stageIndex, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Stampa"));
    setWindowTitle(TextTable::Text(57));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* setup = new QPushButton(TextTable::Text(58), this);
    setup->setObjectName(QStringLiteral("Command2"));
    layout->addWidget(setup);
    auto* objects = new QGroupBox(TextTable::Text(109), this);
    objects->setObjectName(QStringLiteral("Frame1"));
    auto* objectLayout = new QVBoxLayout(objects);
    // Text numbers in the order of the mask bits: box i is named Check1_i and stands for 1 << i.
    // Text 129 is also the title of the notes window.
    const int captions[3] = { 61, 63, 129 };
    for (int i = 0; i < 3; ++i) {
        m_objects[i] = new QCheckBox(TextTable::Text(captions[i]), objects);
        m_objects[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        objectLayout->addWidget(m_objects[i]);
    }
    m_objects[0]->setChecked(true);
    // The table is there from the last stage on.
    m_objects[1]->setEnabled(stageIndex >= 6);
    layout->addWidget(objects);
    auto* options = new QGroupBox(TextTable::Text(110), this);
    options->setObjectName(QStringLiteral("Frame2"));
    auto* optionLayout = new QVBoxLayout(options);
    m_fit = new QCheckBox(TextTable::Text(99), options);
    m_fit->setObjectName(QStringLiteral("Check2"));
    m_fit->setToolTip(TextTable::Text(100));
    m_fit->setChecked(true);
    m_grey = new QCheckBox(TextTable::Text(107), options);
    m_grey->setObjectName(QStringLiteral("Check3"));
    m_grey->setToolTip(TextTable::Text(108));
    optionLayout->addWidget(m_fit);
    optionLayout->addWidget(m_grey);
    layout->addWidget(options);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(TextTable::Text(59), this);
    ok->setObjectName(QStringLiteral("Command1_0"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(TextTable::Text(60), this);
    cancel->setObjectName(QStringLiteral("Command1_1"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(setup, &QPushButton::clicked, this, [this]() {
        if (setUp)
            setUp();
        // The result of setUp is not looked at, so the mode is read again after a cancelled set-up
        // too, and that overrides a tick the user made in the grey box.
        ReadColourMode();
    });
    connect(ok, &QPushButton::clicked, this, [this]() {
        // Pictures and notes without the table give 1 + 4 = 5. With no box ticked, print is still
        // called, with 0.
        const int mask = (m_objects[0]->isChecked() ? 1 : 0) + (m_objects[1]->isChecked() ? 2 : 0) + (m_objects[2]->isChecked() ? 4 : 0);
        if (print)
            print(mask, m_fit->isChecked(), m_grey->isChecked());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QCheckBox* PrintSettings::Box(const char* name) const
{
    // The search goes down into the group boxes; a name that no check box has gives null.
    return findChild<QCheckBox*>(QString::fromLatin1(name));
}

void PrintSettings::ReadColourMode()
{
    // Without a colourMode function the mode counts as unreadable.
    const int mode = colourMode ? colourMode() : -1;
    if (mode < 0) {
        m_grey->setEnabled(true);
        m_grey->setChecked(false);
        return;
    }
    // Mode 0 ticks the box and locks it, 1 ticks it and 2 clears it, both leaving it free. A
    // locked box still reports its tick, so with mode 0 print gets grey as true.
    m_grey->setEnabled(mode != 0);
    m_grey->setChecked(mode != 2);
}

} // namespace ByxOld
