#pragma once

#include "support/NullStudyObserver.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/components/tabs/cephalometry/CephalometryTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace CephalometryTabTest {

// Plays the main window: a components change refreshes the tab, the scene's cephalometry
// notifications reach its help picture and results table.
class MainWindowStub final : public NullStudyObserver {
public:
    Zelk::Components::CephalometryTabWidget* tab = nullptr;
    Zelk::Studies::Study* study = nullptr;
    int refreshes = 0;
    int depth = 0;
    // Whether the tab still guarded its controls after each nested refresh returned.
    std::vector<bool> guardAfterNested;

    void ComponentsChanged() override
    {
        if (!tab)
            return;
        ++refreshes;
        ++depth;
        tab->SetStudy(study);
        --depth;
        if (depth > 0 || tab->IsUpdating())
            guardAfterNested.push_back(tab->IsUpdating());
    }
    void UpdateCephalometryHelp(bool value) override
    {
        if (tab)
            tab->UpdateHelpPicture(value);
    }
    void UpdateCephalometryLiveTable(bool value) override
    {
        if (tab)
            tab->UpdateResultsTable(value);
    }
};

// Answers the modal windows that open, in order: each answer gets the window and acts on it.
class ModalAnswers {
public:
    using Answer = std::function<void(QWidget*)>;
    ~ModalAnswers() { m_timer.stop(); }
    void Add(Answer answer)
    {
        m_answers.push_back(std::move(answer));
        if (!m_timer.isActive()) {
            QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
            m_timer.start(5);
        }
    }
    // Clicks the button of a message box and records its title and text.
    void Button(QMessageBox::StandardButton button)
    {
        Add([this, button](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box) {
                seen.push_back(QStringLiteral("<not a message box>"));
                static_cast<QDialog*>(window)->reject();
                return;
            }
            seen.push_back(box->windowTitle() + QStringLiteral(": ") + box->text());
            box->button(button)->click();
        });
    }
    int Pending() const { return static_cast<int>(m_answers.size()); }
    std::vector<QString> seen;

private:
    void Poll()
    {
        QWidget* window = QApplication::activeModalWidget();
        // A window answered once may still be closing.
        if (!window || m_answers.empty() || window == m_answered)
            return;
        m_answered = window;
        Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        answer(window);
        if (m_answers.empty())
            m_timer.stop();
    }
    QTimer m_timer;
    std::deque<Answer> m_answers;
    QPointer<QWidget> m_answered;
};

inline std::string EncodedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(90, 90, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The definitions folder holds the given files (name, bytes), nothing else.
inline void FillDefinitions(const std::vector<std::pair<QString, QByteArray>>& files)
{
    const QString folder
        = QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetCephalometryDirectory());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : files) {
        QFile file(folder + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
}

} // namespace CephalometryTabTest
