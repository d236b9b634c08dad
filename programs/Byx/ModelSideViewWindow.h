#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

class QLabel;

namespace Byx {

struct OptionsRecord;
struct ProjectRecord;
class ModelSideViewPicture;

// A side view of the current arch's 3D model ("RIGHT", "FRONT" or "LEFT" of the upper or lower arch),
// as the model library rendered it into the project folder, in a small floating window around it. A
// ruler dragged on it shows its length in millimetres; the tooth-measurement step draws the current
// tooth's segment on it. Its place is kept in "ShowViewFormLeft" and "ShowViewFormTop" (twips).
class ModelSideViewWindow : public QWidget {
    Q_OBJECT
public:
    ModelSideViewWindow(const ProjectRecord& record, OptionsRecord& options, const QString& iniPath);
    ~ModelSideViewWindow() override;

    // Shows the side of the arch (31 upper, 32 lower) owned by the caller; the same side and arch
    // again close the window. An empty side keeps the side already shown.
    void form_show(QWidget* caller, const QString& side, int view);
    // The tooth's stored segment, its second and third coordinates taken as the picture's x and y.
    void DrawMisura(int tooth);

    int View() const { return m_view; }
    const QString& Side() const { return m_side; }
    QWidget* PictureBox() const;
    QLabel* LengthLabel() const { return m_lblMisura; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ModelSideViewPicture;
    void Unload();
    void RulerMove(const QPointF& at);

    const ProjectRecord& m_record;
    OptionsRecord& m_options;
    QString m_iniPath;
    int m_view = 0;
    QString m_side = QStringLiteral("-");
    float m_zoom = 1.f;
    ModelSideViewPicture* m_img = nullptr;
    QLabel* m_lblMisura = nullptr;
};

} // namespace Byx
