// Help documents and the questions that background transfers ask the user.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Vexa {

namespace {

constexpr char kInstructionsFile[] = "Vexaplan-instrukcja.pdf";

} // namespace

QString MainWindow::GetInstructionsPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kInstructionsFile);
}

void MainWindow::OpenPDFWithInstructions()
{
    // The desktop's own viewer opens the document; without the file there is nothing to hand it.
    const QString path = GetInstructionsPath();
    if (!QFileInfo(path).isFile()) {
        Zelk::Utils::Log("Instructions for use not found: %s", path.toLocal8Bit().constData());
        UserDialogs::Current().ShowCritical(this, tr("Instructions for use"), tr("File not found: %1").arg(path));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Zelk::Utils::Log("No program opened the instructions for use: %s", path.toLocal8Bit().constData());
}

void MainWindow::OnUserAskYesNoQuestion(QString question)
{
    emit UserYesNoResponse(UserDialogs::Current().AskYesNo(this, tr("Question"), question));
}

void MainWindow::OnUserAskTextQuestion(QString question)
{
    QString text;
    bool answered = false;
    // An empty answer is no answer: the question comes again until a text or a cancel.
    while ((answered = UserDialogs::Current().AskText(this, tr("Question"), question, text)) && text.isEmpty()) {
    }
    emit UserTextRespone(answered ? text : QString());
}

void MainWindow::AddIfNotNegative(int& sum, int value)
{
    if (value >= 0)
        sum += value;
}

QString MainWindow::FormatCountOrDash(int value)
{
    return value < 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(value);
}

} // namespace Vexa
