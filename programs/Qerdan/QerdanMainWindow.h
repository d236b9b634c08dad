#pragma once

#include <QMainWindow>

class QLabel;

namespace Qerdan {

// The program's version, shown in the title and compared by the update check.
struct QerdanVersion {
    static constexpr int kMajor = 3;
    static constexpr int kMinor = 1;
    static constexpr int kRevision = 7;
};

// The one top-level window: it holds the working page shown and gives the program its title.
// Least form until the working windows exist: the title and a page naming the action started.
class QerdanMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit QerdanMainWindow(QWidget* parent = nullptr);

    // "Qerdan - " + name + " - v." + version.
    void SetCaption(const QString& name);
    static QString Caption(const QString& name);
    // The text of the page shown in place of the working window not built yet.
    void ShowPage(const QString& text);
    QString PageText() const;

private:
    QLabel* m_page = nullptr;
};

} // namespace Qerdan
