#include "programs/Qerdan/QerdanMainWindow.h"

#include <QLabel>

namespace Qerdan {

QerdanMainWindow::QerdanMainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frm_Main"));
    m_page = new QLabel(this);
    m_page->setObjectName(QStringLiteral("picForm"));
    m_page->setAlignment(Qt::AlignCenter);
    m_page->setAutoFillBackground(true);
    QPalette palette = m_page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_page->setPalette(palette);
    setCentralWidget(m_page);
    SetCaption(QString());
    resize(1024, 720);
}

QString QerdanMainWindow::Caption(const QString& name)
{
    return QStringLiteral("Qerdan - %1 - v.%2.%3.%4")
        .arg(name)
        .arg(QerdanVersion::kMajor)
        .arg(QerdanVersion::kMinor)
        .arg(QerdanVersion::kRevision);
}

void QerdanMainWindow::SetCaption(const QString& name) { setWindowTitle(Caption(name)); }

void QerdanMainWindow::ShowPage(const QString& text) { m_page->setText(text); }

QString QerdanMainWindow::PageText() const { return m_page->text(); }

} // namespace Qerdan
