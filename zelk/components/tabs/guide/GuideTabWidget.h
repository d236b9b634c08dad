#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

class QPushButton;
class QTabWidget;

namespace Zelk::Components {

class BaseViewWidget;

// What the guide needs of the window it stands in: the view layout on show and a way to bring one of
// its tabs (by tab type id) to the front. The window's commands are found by their object names.
class GuideTabHost {
public:
    virtual ~GuideTabHost() = default;
    virtual BaseViewWidget* GetGuideLayout() const = 0;
    virtual void RaiseGuideTab(int tabType) = 0;
};

// The right-panel tab (type id 10) that leads through a nine-step planning workflow: choosing a
// step's page prepares the views, the step's tab and its pick tool; the page's buttons start the
// step's commands. It acts only inside a window that hosts it, with a study.
class GuideTabWidget : public TabVisibility {
    Q_OBJECT
public:
    GuideTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    void UpdateComponents(Studies::Study* study) { SetStudy(study); }
    void RetranslateUi();
    QTabWidget* GetPages() const { return m_pages; }
    enum Button { OpenDicom, OpenModel, RemoveBases, RemoveHidden, Maxilla, Mandible, SplitObject, Occlusion, ButtonCount };
    QPushButton* GetButton(Button button) const { return m_buttons[button]; }

public slots:
    void OpenDICOMSButtonClickedSlot();
    void OpenZELKButtonClickedSlot();
    void OpenRemoveBasesButtonClickedSlot();
    void RemoveHiddenObjectsButtonClickedSlot();
    void MaxillaButtonClickedSlot();
    void MandibleButtonClickedSlot();
    void SplitObjectButtonClickedSlot();
    void OclussionButtonClickedSlot();
    void TabWidgetCurrentChanged(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Activates the window's command of that object name as the user would; a missing one is skipped.
    void Trigger(const char* name) const;
    void Raise(int tabType) const;
    void SetLayout(bool volume, bool objects, bool planes) const;
    void ClearPickedPoints() const;
    void NotifyComponents() const;

    GuideTabHost* m_host;
    QTabWidget* m_pages;
    QPushButton* m_buttons[ButtonCount] = {};
};

} // namespace Zelk::Components
