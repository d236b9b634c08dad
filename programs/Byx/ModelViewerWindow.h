#pragma once

#include <QDialog>

namespace Byx {

struct ProjectRecord;
class ViewerPanel;

// "Model 3D": the open case's 3D model in the viewer control, maximised and modal, after the arch
// was written into it. The window only hosts the control.
class ModelViewerWindow : public QDialog {
    Q_OBJECT
public:
    ModelViewerWindow(const ProjectRecord& record, const QString& programFolder, QWidget* parent = nullptr);

    // Loads the last model of the case's model file and shows the window; a file without models in
    // the current format gets the obsolete-format message instead. False when not shown.
    bool Display3dModel();

    ViewerPanel* Viewer() const { return m_viewer; }
    // The model index the control was asked to load, -1 before any.
    int LoadedModel() const { return m_loadedModel; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void DisableControl();

    const ProjectRecord& m_record;
    ViewerPanel* m_viewer = nullptr;
    int m_loadedModel = -1;
};

} // namespace Byx
