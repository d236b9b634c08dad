#pragma once

#include <QDialog>

#include <array>
#include <memory>

namespace ByxOld {

class Cerchio2D;
class DrawingArea;
class Polilinea3D;
class Punto3D;
class Vista;

// Draws a tooth's outline over an optional background picture and saves it as one of the four
// tooth templates the second stage applies: presses add the vertices (31 at most), a double click
// closes the outline, presses then place the reference point.
class TemplateEditor : public QDialog {
    Q_OBJECT
public:
    explicit TemplateEditor(QWidget* parent = nullptr);
    ~TemplateEditor() override;

    // A new outline; shows the window modally.
    void OpenTemplator();
    // Writes the template file; false (and said) when it cannot be written.
    bool SaveTemplate(const QString& fileName);

    DrawingArea* Picture1() const { return m_picture; }
    int VertexCount() const { return m_count; }
    bool Closed() const { return m_closed; }
    const Cerchio2D& Marker() const { return *m_marker; }

    // The file each save button writes, in the templates' folder.
    static QString FileOf(int button);

private:
    void Press(double x, double y);
    void Background();

    DrawingArea* m_picture = nullptr;
    std::shared_ptr<Polilinea3D> m_outline;
    std::array<std::shared_ptr<Punto3D>, 31> m_points;
    std::shared_ptr<Cerchio2D> m_marker;
    std::shared_ptr<Vista> m_view;
    QString m_backgroundFile;
    int m_count = 0;
    bool m_closed = false;
};

} // namespace ByxOld
