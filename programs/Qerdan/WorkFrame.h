#pragma once

#include "programs/older/PictureSurface.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QScrollBar;
class QTableWidget;
class QTextEdit;

namespace Older {
class IconToolButton;
}

namespace Qerdan {

class Progetto;

// The surface a page draws on: the persistent picture and grid, with the page's drawing over it.
class WorkSurface : public QWidget {
public:
    explicit WorkSurface(QWidget* parent);
    Older::PictureSurface& Picture() { return m_surface; }
    const Older::PictureSurface& Picture() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Older::PictureSurface m_surface { QSize(1, 1) };
};

// The frame the image, drawing, analysis and calculator pages share: the top tool bar with the
// project's commands, for the vector calculator a help strip as wide as the page under it, the left
// panel with its options and zoom text, the viewport on the picture with its scroll bars and, for
// the analysis and calculator pages, the report panel. Zoom, scroll offsets and "Hide bitmap" are
// the project's, so they survive page switches. Sizes in pixels (two of them between regions).
class WorkFrame : public QWidget {
    Q_OBJECT
public:
    enum class Page { Paint, Draw, Analysis, Calculator, Wire };
    static constexpr int kGap = 2;

    WorkFrame(Page page, Progetto& project, QWidget* parent = nullptr);
    // The key of the switch that shows this page: marked in its top bar, a click does nothing.
    static QString OwnSwitch(Page page);
    ~WorkFrame() override;

    // A colour button of the pages' panels shows its colour as its background.
    static void SetSwatch(QPushButton* swatch, int32_t colour);
    // The panels' line thickness list of the given width at y, after its label; the label is as
    // wide as its text in the user's font (a fixed width cut it).
    static QComboBox* ThicknessList(QWidget* panel, int y, int width);

    // Sets "Hide bitmap" from the project, redraws and refills the unit list.
    void Display();
    // The redraw: the picture unless hidden, the millimetre grid when ticked (none below 5 pixels a
    // mm), the scroll ranges and the zoom text.
    void DisplayPicture();

    // The main window's page switch (the page codes of its DisplayForm).
    std::function<void(int form)> showForm;
    // "Program config" of the project properties dialog.
    std::function<void()> programConfig;
    // "Print": the print window for the page's code.
    std::function<void()> print;
    // The list's help for the column under the pointer: the grid's tooltip unless the page shows it
    // itself (listHelp set); listLeft runs when the pointer leaves the list.
    std::function<void(const QString& text)> listHelp;
    std::function<void()> listLeft;
    // The help text of a list column on this page.
    QString ListTip(int column) const;
    // The page's own drawing over the picture, run at the end of every redraw.
    std::function<void()> paintPage;
    // The texts the help strip shows: it is as tall as the longest of them takes at its width, so
    // that each shows whole and the regions under it stay put as the help changes.
    void SetHelpTexts(const QStringList& texts);

    Page PageKind() const { return m_page; }
    QWidget* TopBar() const { return m_topBar; }
    // The help strip and its text; none on pages without one.
    QFrame* HelpStrip() const { return m_helpStrip; }
    QLabel* HelpText() const { return m_helpText; }
    QWidget* LeftPanel() const { return m_leftPanel; }
    QWidget* Viewport() const { return m_viewport; }
    WorkSurface* Surface() const { return m_surface; }
    QScrollBar* HorizontalBar() const { return m_hScroll; }
    QScrollBar* VerticalBar() const { return m_vScroll; }
    QWidget* ReportPanel() const { return m_reportPanel; }
    QTextEdit* ReportBox() const { return m_report; }
    QTableWidget* UnitList() const { return m_units; }
    Older::IconToolButton* Tool(const QString& key) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToolClicked(const QString& key);
    void Arrange();
    int HelpStripHeight() const;
    void SetRanges();
    void PlaceSurface();

    Page m_page;
    Progetto& m_project;
    QWidget* m_topBar = nullptr;
    QFrame* m_helpStrip = nullptr;
    QLabel* m_helpText = nullptr;
    QStringList m_helpTexts;
    QWidget* m_leftPanel = nullptr;
    QWidget* m_viewport = nullptr;
    WorkSurface* m_surface = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QWidget* m_reportPanel = nullptr;
    QTextEdit* m_report = nullptr;
    QCheckBox* m_grid = nullptr;
    QCheckBox* m_hideBitmap = nullptr;
    QLabel* m_zoomText = nullptr;
    QTableWidget* m_units = nullptr;
    QList<Older::IconToolButton*> m_tools;
};

} // namespace Qerdan
