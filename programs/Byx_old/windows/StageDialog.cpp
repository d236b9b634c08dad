#include "programs/Byx_old/windows/StageDialog.h"

#include "programs/Byx_old/case/CaseIni.h"
#include "programs/Byx_old/case/TextTable.h"

#include "zelk/components/tabframe/UserDialogs.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QVBoxLayout>

namespace ByxOld {

namespace {

constexpr int kTitleFrame = 120; // the frame's icon and buttons beside the title

} // namespace

StageDialog::StageDialog(const QString& stateFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Load_Sel"));
    setWindowTitle(TextTable::Text(75));
    // Wide enough for the title beside the frame's buttons: the window manager cut it in the middle.
    QFont title = font();
    title.setBold(true);
    setMinimumWidth(QFontMetrics(title).horizontalAdvance(windowTitle()) + kTitleFrame);
    move(20, 20);
    auto* layout = new QVBoxLayout(this);
    // The flag that offers each stage: the one of the stage before it.
    const std::pair<const char*, const char*> flags[] = { { "E30", "WS_ID" }, { "E30", "WS_ID" }, { "E31", "WS_ID1" },
        { "E31", "WS_ID2" }, { "E310", "WS_ID" }, { "E320", "WS_ID1" }, { "E320", "WS_ID2" } };
    for (int i = 0; i < 7; ++i) {
        m_buttons[i] = new QPushButton(TextTable::Text(76 + i), this);
        m_buttons[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        const double flag = CaseIni::Leggi_Numero_Ini(QString::fromLatin1(flags[i].first), QString::fromLatin1(flags[i].second), 0, stateFile);
        m_buttons[i]->setEnabled(static_cast<int>(flag) != 0);
        connect(m_buttons[i], &QPushButton::clicked, this, [this, i]() {
            m_chosen = i;
            accept();
        });
        layout->addWidget(m_buttons[i]);
    }
    m_cancel = new QPushButton(TextTable::Text(74), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    connect(m_cancel, &QPushButton::clicked, this, [this]() {
        m_chosen = 127;
        reject();
    });
    layout->addWidget(m_cancel);
}

int StageDialog::Selezione_Caricamento(const QString& stateFile, QWidget* parent)
{
    StageDialog dialog(stateFile, parent);
    Zelk::Components::UserDialogs::Current().ExecDialog(&dialog);
    return dialog.Chosen();
}

} // namespace ByxOld
