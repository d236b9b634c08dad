#include "programs/Byx_old/windows/WaitWindow.h"

#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

#include <thread>

namespace ByxOld {

WaitWindow::WaitWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("frmWait"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setMinimumWidth(320);
    layout->addWidget(m_title);
}

void WaitWindow::Run(const QString& title, const std::function<void()>& work)
{
    setWindowTitle(title);
    m_title->setText(title);
    show();
    QEventLoop loop;
    std::thread worker([&]() {
        work();
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    // Only paints and the like reach the program meanwhile: the window is modal.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    hide();
}

} // namespace ByxOld
