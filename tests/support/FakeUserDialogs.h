#pragma once

#include "zelk/components/tabframe/UserDialogs.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

// Answers the questions of the main window and of the tabs from the test and records the boxes it
// would have shown.
class FakeUserDialogs : public Zelk::Components::UserDialogs {
public:
    FakeUserDialogs() { Zelk::Components::UserDialogs::SetCurrent(this); }
    ~FakeUserDialogs() override { Zelk::Components::UserDialogs::SetCurrent(nullptr); }

    // With realOpenFileDialogs the program's own dialog comes up, for a test that answers it.
    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override
    {
        captions << caption;
        openFolders << folder;
        filters << filter;
        if (realOpenFileDialogs)
            return Zelk::Components::UserDialogs::GetOpenFileName(parent, caption, folder, filter);
        if (!fileQueue.isEmpty())
            return fileQueue.takeFirst();
        return nextFile;
    }
    QStringList GetOpenFileNames(QWidget*, const QString& caption, const QString&, const QString& filter) override
    {
        captions << caption;
        filters << filter;
        return nextFiles;
    }
    void ShowCritical(QWidget*, const QString& title, const QString& text) override
    {
        criticals << title + QStringLiteral(" / ") + text;
    }
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override
    {
        captions << caption;
        proposedPaths << folder;
        filters << filter;
        if (realSaveFileDialogs)
            return Zelk::Components::UserDialogs::GetSaveFileName(parent, caption, folder, filter);
        return nextSaveFile;
    }
    // With realWarnings the program's own box comes up, for a test that reads it.
    void ShowWarning(QWidget* parent, const QString& title, const QString& text) override
    {
        warnings << title + QStringLiteral(" / ") + text;
        if (realWarnings)
            Zelk::Components::UserDialogs::ShowWarning(parent, title, text);
    }
    QString GetExistingDirectory(QWidget*, const QString& caption, const QString& folder) override
    {
        captions << caption;
        directoryFolders << folder;
        return nextDirectory;
    }
    void ShowInformation(QWidget*, const QString& title, const QString& text) override
    {
        informations << title + QStringLiteral(" / ") + text;
    }
    Answer AskYesNoCancel(QWidget*, const QString& title, const QString& text) override
    {
        questions << title + QStringLiteral(" / ") + text;
        return nextAnswer;
    }
    // With realYesDefaultQuestions the program's own box comes up, for a test that answers it.
    Answer AskYesNoCancelDefaultYes(QWidget* parent, const QString& title, const QString& text) override
    {
        questions << title + QStringLiteral(" / ") + text;
        if (realYesDefaultQuestions)
            return Zelk::Components::UserDialogs::AskYesNoCancelDefaultYes(parent, title, text);
        return nextAnswer;
    }

    QString GetItem(QWidget*, const QString& title, const QString&, const QStringList& items, bool, bool* ok) override
    {
        itemQuestions << title;
        offeredItems = items;
        if (ok)
            *ok = !nextItem.isEmpty();
        return nextItem;
    }
    bool AskYesNo(QWidget*, const QString& title, const QString& text) override
    {
        questions << title + QStringLiteral(" / ") + text;
        if (!yesQueue.isEmpty())
            return yesQueue.takeFirst();
        return nextYes;
    }
    // Recorded like AskYesNo, and also among the questions whose default is No.
    bool AskYesNoDefaultNo(QWidget* parent, const QString& title, const QString& text) override
    {
        defaultNoQuestions << title + QStringLiteral(" / ") + text;
        return AskYesNo(parent, title, text);
    }
    bool AskText(QWidget*, const QString& title, const QString& label, QString& text) override
    {
        questions << title + QStringLiteral(" / ") + label;
        shownTexts << text;
        if (textAnswers.empty()) {
            text.clear();
            return false;
        }
        const auto answer = textAnswers.front();
        textAnswers.erase(textAnswers.begin());
        text = answer.second;
        return answer.first;
    }

    bool AskOkCancel(QWidget*, const QString& title, const QString& text) override
    {
        questions << title + QStringLiteral(" / ") + text;
        return nextOk;
    }
    // With realYesDefaultQuestions the program's own box comes up, for a test that answers it.
    bool AskOkCancelDefaultOk(QWidget* parent, const QString& title, const QString& text) override
    {
        questions << title + QStringLiteral(" / ") + text;
        if (realYesDefaultQuestions)
            return Zelk::Components::UserDialogs::AskOkCancelDefaultOk(parent, title, text);
        return nextOk;
    }
    bool AskRetryCancel(QWidget*, const QString& title, const QString& text) override
    {
        questions << title + QStringLiteral(" / ") + text;
        return nextRetry;
    }
    Choice AskAbortRetryIgnore(QWidget*, const QString& title, const QString& text) override
    {
        questions << title + QStringLiteral(" / ") + text;
        return nextChoice;
    }
    // Answers with nextColor when it is valid; an invalid one is a cancel.
    bool GetColor(QWidget*, const QString& title, QColor& color) override
    {
        captions << title;
        shownColors << color;
        if (!nextColor.isValid())
            return false;
        color = nextColor;
        return true;
    }

    // Accepts unless told otherwise; the test may change the dialog's fields first. With execDialogs
    // the dialog comes up for real and beforeAccept acts in it as the user does, its buttons closing
    // it; one it leaves open is cancelled, so a failed step never hangs the test.
    bool ExecDialog(QDialog* dialog) override
    {
        ++dialogsRun;
        lastDialog = dialog;
        if (execDialogs) {
            QTimer::singleShot(0, dialog, [this, dialog] {
                if (beforeAccept)
                    beforeAccept(dialog);
                if (dialog->isVisible())
                    dialog->reject();
            });
            return dialog->exec() == QDialog::Accepted;
        }
        if (beforeAccept)
            beforeAccept(dialog);
        return acceptDialogs;
    }

    // Records the dialog instead of showing it.
    void ShowDialog(QDialog* dialog) override { shownDialogs << dialog; }

    QString nextFile;
    bool realYesDefaultQuestions = false;
    bool realWarnings = false;
    bool realOpenFileDialogs = false;
    // With it the program's own save dialog comes up, for a test that answers it.
    bool realSaveFileDialogs = false;
    // The answer to the next choice of several files; empty: cancelled.
    QStringList nextFiles;
    // Answers of the next open-file questions, in order, before nextFile is used.
    QStringList fileQueue;
    bool acceptDialogs = true;
    bool execDialogs = false;
    int dialogsRun = 0;
    // Every dialog shown without waiting, in order; null once it is gone.
    QList<QPointer<QDialog>> shownDialogs;
    QDialog* lastDialog = nullptr;
    std::function<void(QDialog*)> beforeAccept;
    QString nextSaveFile;
    // The answer to the next choice among items; empty: cancelled.
    QString nextItem;
    QStringList itemQuestions;
    QStringList offeredItems;
    Answer nextAnswer = Answer::No;
    bool nextYes = false;
    bool nextOk = true;
    // Answers of the next yes/no questions, in order, before nextYes is used.
    QList<bool> yesQueue;
    // Answers of the next text questions: OK pressed, and the text; none left is a cancel.
    std::vector<std::pair<bool, QString>> textAnswers;
    // The text each text question showed when it opened.
    QStringList shownTexts;
    QStringList informations;
    QStringList warnings;
    QString nextDirectory;
    bool nextRetry = false;
    Choice nextChoice = Choice::Abort;
    QColor nextColor;
    QList<QColor> shownColors;
    QStringList questions;
    QStringList defaultNoQuestions;
    QStringList captions;
    // The path each save question proposed.
    QStringList proposedPaths;
    // The folders the open-file questions started in.
    QStringList openFolders;
    // The folders the folder pickers started in.
    QStringList directoryFolders;
    QStringList filters;
    QStringList criticals;
};
