#include "programs/Byx/NotePad.h"

#include "programs/older/RtfText.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include <vector>

namespace Byx {

namespace {

constexpr int kTwoRowsBelow = 421; // 6315 twips
constexpr int kBarRowHeight = 21; // 315 twips
constexpr int kButtonsLeft = 208; // 3120 twips
constexpr int kBoxGap = 2; // 30 twips

const char* const kPaletteNames[] = {"Nero", "Grigio scuro", "Grigio", "Rosso", "Arancio", "Giallo", "Verde", "Azzurro",
    "Blu", "Viola"};

QColor FromStored(uint32_t colour) { return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)); }

// Which of bold (0), italic (1) and underline (2) a character has.
bool HasFormat(const QTextCharFormat& format, int which)
{
    if (which == 0)
        return format.fontWeight() > QFont::Normal;
    if (which == 1)
        return format.fontItalic();
    return format.fontUnderline();
}

} // namespace

const char* const NotePad::kButtonKeys[] = {"wordpad_bold", "wordpad_italic", "wordpad_sottolineato", "wordpad_left",
    "wordpad_center", "wordpad_right", "wordpad_bullet", "wordpad_palette"};

NotePad::NotePad(QWidget* parent)
    : QWidget(parent)
{
    m_bar = new QWidget(this);
    m_bar->setObjectName(QStringLiteral("picEditBar"));
    m_fonts = new QComboBox(m_bar);
    m_fonts->setObjectName(QStringLiteral("CboCaracterType"));
    m_fonts->addItems({QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Symbol"),
        QStringLiteral("Tahoma"), QStringLiteral("Times New Roman"), QStringLiteral("Wingdings")});
    m_sizes = new QComboBox(m_bar);
    m_sizes->setObjectName(QStringLiteral("CboFontSize"));
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_sizes->addItem(QString::number(size));
    m_alignment = new QButtonGroup(this);
    m_alignment->setExclusive(true);
    const char* const captions[] = {"B", "I", "U", "<", "=", ">", "*", "C"};
    for (int i = 0; i < 8; ++i) {
        auto* tool = new QToolButton(m_bar);
        const QString key = QString::fromLatin1(kButtonKeys[i]);
        tool->setObjectName(key);
        tool->setText(QString::fromLatin1(captions[i]));
        tool->setToolTip(key);
        tool->setAutoRaise(true);
        tool->setCheckable(i < 7);
        if (i >= 3 && i <= 5)
            m_alignment->addButton(tool);
        connect(tool, &QToolButton::clicked, this, [this, key] { ToolClicked(key); });
        m_tools[i] = tool;
    }
    m_tools[3]->setChecked(true);
    auto* menu = new QMenu(m_tools[7]);
    for (int i = 0; i < 10; ++i) {
        QAction* entry = menu->addAction(QString::fromLatin1(kPaletteNames[i]));
        entry->setData(uint(kPalette[i]));
        connect(entry, &QAction::triggered, this, [this, i] { ApplyColour(kPalette[i]); });
    }
    m_tools[7]->setMenu(menu);
    m_tools[7]->setPopupMode(QToolButton::MenuButtonPopup);
    connect(m_fonts, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        m_box->setFontFamily(m_fonts->currentText());
        m_box->setFocus();
    });
    connect(m_sizes, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        m_box->setFontPointSize(m_sizes->currentText().toDouble());
        m_box->setFocus();
    });

    m_box = new QTextEdit(this);
    m_box->setObjectName(QStringLiteral("RtBox"));
    m_box->setAcceptRichText(true);
    connect(m_box, &QTextEdit::textChanged, this, [this] {
        if (!m_loading)
            m_keepOriginal = false;
        emit Change();
    });
    connect(m_box, &QTextEdit::cursorPositionChanged, this, &NotePad::UpdateBar);
    connect(m_box, &QTextEdit::selectionChanged, this, &NotePad::UpdateBar);
    m_box->textCursor().setPosition(0);
    UpdateBar();
}

QToolButton* NotePad::Tool(const QString& key) const
{
    for (QToolButton* tool : m_tools)
        if (tool->objectName() == key)
            return tool;
    return nullptr;
}

bool NotePad::IsMixed(const QString& key) const
{
    for (int i : {0, 1, 2, 6})
        if (key == QLatin1String(kButtonKeys[i]))
            return m_mixed[i == 6 ? 3 : i];
    return false;
}

QString NotePad::TextRTF() const
{
    if (m_keepOriginal)
        return m_original;
    if (m_box->document()->isEmpty())
        return QString();
    return Older::RtfText::Write(*m_box->document());
}

void NotePad::SetTextRTF(const QString& rtf)
{
    m_loading = true;
    m_keepOriginal = false;
    m_original.clear();
    if (rtf.isEmpty()) {
        m_box->clear();
    } else if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        m_box->setPlainText(rtf);
    } else {
        m_box->clear();
        if (!Older::RtfText::Read(rtf, *m_box->document())) {
            m_original = rtf;
            m_keepOriginal = true;
        }
        // A read into the document does not pass through the box's own signal.
        emit Change();
    }
    m_loading = false;
    UpdateBar();
}

QString NotePad::Text() const { return m_box->toPlainText(); }

void NotePad::SetHideTools(bool hide)
{
    m_hideTools = hide;
    LayoutBar();
}

void NotePad::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutBar();
}

void NotePad::LayoutBar()
{
    int barHeight = 0;
    if (m_hideTools) {
        m_bar->hide();
    } else {
        m_bar->show();
        const bool twoRows = width() < kTwoRowsBelow;
        barHeight = twoRows ? 2 * kBarRowHeight : kBarRowHeight;
        m_fonts->setGeometry(0, 0, 130, kBarRowHeight);
        m_sizes->setGeometry(134, 0, 60, kBarRowHeight);
        int x = twoRows ? 0 : kButtonsLeft;
        const int y = twoRows ? kBarRowHeight : 0;
        for (int i = 0; i < 8; ++i) {
            // A gap where the bar has its separators: before the alignment and before the bullets.
            if (i == 3 || i == 6)
                x += 6;
            const int w = i == 7 ? 32 : 22;
            m_tools[i]->setGeometry(x, y, w, kBarRowHeight);
            x += w;
        }
    }
    m_bar->setGeometry(0, 0, width(), barHeight);
    const int top = m_hideTools ? 0 : barHeight + kBoxGap;
    m_box->setGeometry(0, top, width(), std::max(0, height() - top));
}

void NotePad::ToolClicked(const QString& key)
{
    QToolButton* tool = Tool(key);
    // A press on a mixed button gives the whole selection its format.
    for (int i : {0, 1, 2, 6})
        if (key == QLatin1String(kButtonKeys[i]) && m_mixed[i == 6 ? 3 : i]) {
            m_mixed[i == 6 ? 3 : i] = false;
            tool->setChecked(true);
        }
    if (key == QLatin1String("wordpad_bold")) {
        m_box->setFontWeight(tool->isChecked() ? QFont::Bold : QFont::Normal);
    } else if (key == QLatin1String("wordpad_italic")) {
        m_box->setFontItalic(tool->isChecked());
    } else if (key == QLatin1String("wordpad_sottolineato")) {
        m_box->setFontUnderline(tool->isChecked());
    } else if (key == QLatin1String("wordpad_left")) {
        m_box->setAlignment(Qt::AlignLeft);
    } else if (key == QLatin1String("wordpad_center")) {
        m_box->setAlignment(Qt::AlignHCenter);
    } else if (key == QLatin1String("wordpad_right")) {
        m_box->setAlignment(Qt::AlignRight);
    } else if (key == QLatin1String("wordpad_bullet")) {
        QTextCursor cursor = m_box->textCursor();
        if (tool->isChecked()) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (cursor.currentList()) {
            // Every selected paragraph leaves the list.
            const QTextBlock last = m_box->document()->findBlock(cursor.selectionEnd());
            for (QTextBlock block = m_box->document()->findBlock(cursor.selectionStart()); block.isValid();
                 block = block.next()) {
                if (QTextList* own = block.textList())
                    own->remove(block);
                QTextCursor plain(block);
                QTextBlockFormat format = plain.blockFormat();
                format.setIndent(0);
                plain.setBlockFormat(format);
                if (block == last)
                    break;
            }
        }
    } else if (key == QLatin1String("wordpad_palette")) {
        QColor colour = m_box->textColor();
        if (Zelk::Components::UserDialogs::Current().GetColor(this, QString(), colour))
            m_box->setTextColor(colour);
    }
    m_box->setFocus();
    UpdateBar();
}

void NotePad::ApplyColour(uint32_t colour)
{
    m_box->setTextColor(FromStored(colour));
    m_box->setFocus();
}

void NotePad::UpdateBar()
{
    const QTextCursor cursor = m_box->textCursor();
    const QFont standard = m_box->document()->defaultFont();
    // The formats of the selected characters and their paragraphs; without a selection, those typing
    // would use.
    std::vector<QTextCharFormat> formats;
    std::vector<QTextBlock> blocks;
    if (cursor.hasSelection()) {
        QTextCursor walk(m_box->document());
        for (int pos = cursor.selectionStart() + 1; pos <= cursor.selectionEnd(); ++pos) {
            walk.setPosition(pos);
            formats.push_back(walk.charFormat());
        }
        const QTextBlock last = m_box->document()->findBlock(cursor.selectionEnd());
        for (QTextBlock block = m_box->document()->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
            blocks.push_back(block);
            if (block == last)
                break;
        }
    } else {
        formats.push_back(cursor.charFormat());
        blocks.push_back(cursor.block());
    }
    // 1 all on, 0 all off, -1 mixed.
    const auto state = [](const auto& items, const auto& on) {
        bool some = false, all = true;
        for (const auto& item : items) {
            const bool yes = on(item);
            some = some || yes;
            all = all && yes;
        }
        return all ? 1 : some ? -1 : 0;
    };
    const auto show = [this](int index, int value) {
        m_mixed[index == 6 ? 3 : index] = value < 0;
        m_tools[index]->setChecked(value > 0);
        // A mixed selection shows the button neither raised nor pressed.
        m_tools[index]->setStyleSheet(value < 0 ? QStringLiteral("QToolButton { background: palette(mid); }") : QString());
    };
    for (int i = 0; i < 3; ++i)
        show(i, state(formats, [i](const QTextCharFormat& f) { return HasFormat(f, i); }));
    show(6, state(blocks, [](const QTextBlock& b) { return b.textList() != nullptr; }));

    // Left 3, centre 4, right 5; paragraphs of different alignments release all three.
    const auto alignmentTool = [](const QTextBlock& block) {
        const Qt::Alignment a = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        return a & Qt::AlignHCenter ? 4 : a & (Qt::AlignRight | Qt::AlignTrailing) ? 5 : 3;
    };
    const int alignment = alignmentTool(blocks.front());
    const bool sameAlignment = state(blocks, [&](const QTextBlock& b) { return alignmentTool(b) == alignment; }) == 1;
    m_alignment->setExclusive(false);
    for (int i = 3; i <= 5; ++i)
        m_tools[i]->setChecked(sameAlignment && i == alignment);
    m_alignment->setExclusive(true);

    // The lists show the selection's font and size, or nothing when it mixes them.
    const auto family = [&standard](const QTextCharFormat& f) {
        return f.fontFamily().isEmpty() ? standard.family() : f.fontFamily();
    };
    const auto size = [&standard](const QTextCharFormat& f) {
        return f.fontPointSize() > 0.0 ? f.fontPointSize() : standard.pointSizeF();
    };
    const QString name = family(formats.front());
    const double points = size(formats.front());
    const bool oneFamily = state(formats, [&](const QTextCharFormat& f) { return family(f) == name; }) == 1;
    const bool oneSize = state(formats, [&](const QTextCharFormat& f) { return size(f) == points; }) == 1;
    m_fonts->setCurrentIndex(oneFamily ? m_fonts->findText(name) : -1);
    m_sizes->setCurrentIndex(oneSize ? m_sizes->findText(QString::number(points)) : -1);
}

} // namespace Byx
