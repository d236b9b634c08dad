#pragma once

// A case started the user's way, with the clicks and button presses the stage tests share.
#include "CaseFixture.h"

#include "programs/Byx_old/case/Startup.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/model/Zoom.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/MainWindow.h"
#include "programs/Byx_old/windows/StageDialog.h"
#include "programs/older/IniFile.h"

#include "support/FakeUserDialogs.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <memory>
#include <vector>

namespace ByxOldTest {

using namespace ByxOld;

class ByxOldStageFixture : public CaseFixture {
protected:
    void SetUp() override
    {
        CaseFixture::SetUp();
        SetTwipsPerPixel(15.0);
        TextTable::SetOffset(0);
        Start();
    }
    void TearDown() override
    {
        m_dialogs.nextYes = true;
        if (m_startup && m_startup->Window())
            m_startup->Window()->close();
    }

    // A fresh start of the program on the case, as a later run.
    void Start()
    {
        if (m_startup && m_startup->Window()) {
            m_dialogs.nextYes = true;
            m_startup->Window()->close();
        }
        m_startup = std::make_unique<Startup>();
        ASSERT_TRUE(m_startup->Run(m_handOver));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_startup->Window()));
    }
    Workspace& W() { return m_startup->State(); }
    MainWindow& Window() { return *m_startup->Window(); }

    // A click on the drawing at a drawing point, as the pointer lands between pixels.
    void Click(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        const Zoom zoom = CurrentZoom();
        const QPointF at(zoom.Times(x + W().baseView.x0) / 15.0, zoom.Times(y + W().baseView.y0) / 15.0);
        QWidget* surface = Window().Picture1();
        QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at.toPoint()), button, button, Qt::NoModifier);
        QApplication::sendEvent(surface, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at.toPoint()), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &release);
    }
    void Press(const char* bar, const char* key)
    {
        QAction* action = Window().Key(QString::fromLatin1(bar), QString::fromLatin1(key));
        QWidget* button = Window().Bar(QString::fromLatin1(bar))->widgetForAction(action);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Both pairs of marks placed and confirmed.
    void Align()
    {
        Click(812.4, W().upper->Y);
        Click(640.0, W().xray->Y);
        Click(0, 0, Qt::RightButton);
        Click(500, W().lower->Y);
        Click(530, W().xray->Y + 100);
        Click(0, 0, Qt::RightButton);
    }
    QString Stored(const char* section, const char* key) const
    {
        return Older::IniFile::Read(QDir(m_case).filePath(QStringLiteral("Project.IN3")), QString::fromLatin1(section), QString::fromLatin1(key));
    }
    // Chooses a stage in the stage dialog, as the user clicks its button.
    void ChooseStage(int index, std::vector<bool>* enabled = nullptr)
    {
        m_dialogs.beforeAccept = [=](QDialog* dialog) {
            auto* stages = static_cast<StageDialog*>(dialog);
            stages->show();
            if (enabled)
                for (int i = 0; i < 7; ++i)
                    enabled->push_back(stages->StageButton(i)->isEnabled());
            QTest::mouseClick(index < 0 ? stages->CancelButton() : stages->StageButton(index), Qt::LeftButton);
        };
        Press("Toolbar1", "Open");
        m_dialogs.beforeAccept = nullptr;
    }

    FakeUserDialogs m_dialogs;
    std::unique_ptr<Startup> m_startup;
};

} // namespace ByxOldTest
