#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QTextEdit;
class QToolButton;

namespace Byx {

// A small word processor for a project's notes: the text with a bar of font, size, bold, italic,
// underline, alignment, bullets and the ten colours of the palette (or any colour from the colour
// dialog). Its content goes in and out as RTF; an RTF that holds more than the bar offers is shown as
// its text and handed back unchanged until it is edited. A bar narrower than 421 pixels takes two rows.
class NotePad : public QWidget {
    Q_OBJECT
public:
    // The bar's buttons by their keys, in their order.
    static const char* const kButtonKeys[];
    // The palette's colours as stored numbers, 0x00BBGGRR.
    static constexpr uint32_t kPalette[] = {0, 4210752, 8421504, 255, 33023, 65535, 32768, 16776960, 12582912, 16711935};

    explicit NotePad(QWidget* parent = nullptr);

    QString TextRTF() const;
    void SetTextRTF(const QString& rtf);
    QString Text() const;
    void SetHideTools(bool hide);
    bool HideTools() const { return m_hideTools; }

    QTextEdit* Box() const { return m_box; }
    QWidget* Bar() const { return m_bar; }
    QComboBox* Fonts() const { return m_fonts; }
    QComboBox* Sizes() const { return m_sizes; }
    // The bar's button of that key ("wordpad_bold", ...); null for another key.
    QToolButton* Tool(const QString& key) const;
    // The selection mixes the button's format: the button shows neither state.
    bool IsMixed(const QString& key) const;

signals:
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutBar();
    void ToolClicked(const QString& key);
    void ApplyColour(uint32_t colour);
    void UpdateBar();

    QWidget* m_bar = nullptr;
    QComboBox* m_fonts = nullptr;
    QComboBox* m_sizes = nullptr;
    QTextEdit* m_box = nullptr;
    QButtonGroup* m_alignment = nullptr;
    QToolButton* m_tools[8] = {};
    bool m_mixed[4] = {}; // bold, italic, underline, bullet
    bool m_hideTools = false;
    bool m_loading = false;
    // The RTF as it came, while it held more than the editor shows and nothing was edited.
    QString m_original;
    bool m_keepOriginal = false;
};

} // namespace Byx
