#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers every message box a widget shows on its own, as a user presses its default button, and
// keeps "title / text" of each.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->windowTitle() + QStringLiteral(" / ") + box->text();
                box->accept();
            }
        });
        m_timer.start();
    }
    QStringList boxes;

private:
    QTimer m_timer;
};
