// The tool strips' icons: every command of the table has a picture in the installed icon theme, the
// text is the tool tip, and a command the table lacks still shows its text, never a blank face.
#include "programs/older/CommandIcons.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/LanguageTable.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace Icons = Older::CommandIcons;

// Pixels of the picture that are not transparent: something is drawn.
int DrawnPixels(const QPixmap& picture)
{
    // A null pixmap becomes an image of height 0, so the loops do not run and the result is 0.
    // Pixels with an alpha of 64 or less out of 255 do not count, which leaves out faint edges.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 64;
    return drawn;
}

// Takes the first label in the button that holds a picture. Without one the result is a null
// pixmap, which DrawnPixels counts as 0, so the caller's check fails instead of crashing.
QPixmap ButtonPicture(const Older::IconToolButton& button)
{
    for (const QLabel* label : button.findChildren<QLabel*>())
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            return label->pixmap(Qt::ReturnByValue);
    return QPixmap();
}

TEST(CommandIconsTest, EveryCommandHasAPictureOfTheInstalledTheme)
{
    const QStringList commands = Icons::Commands();
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(commands.isEmpty());
    for (const QString& command : commands) {
        EXPECT_FALSE(Icons::Name(command).isEmpty()) << qPrintable(command);
        const QIcon icon = Icons::Icon(command);
        // Ends the test at the first command without an icon, since there would be no picture to
        // count.
        ASSERT_FALSE(icon.isNull()) << qPrintable(command) << " as " << qPrintable(Icons::Name(command));
        EXPECT_GT(DrawnPixels(icon.pixmap(24, 24)), 20) << qPrintable(command);
    }
}

TEST(CommandIconsTest, CommandsAreFoundWhateverTheirCase)
{
    EXPECT_EQ(Icons::Name(QStringLiteral("ZOOM_UP")), QStringLiteral("zoom-in"));
    EXPECT_EQ(Icons::Name(QStringLiteral("print")), QStringLiteral("document-print"));
    EXPECT_TRUE(Icons::Name(QStringLiteral("NoSuchCommand")).isEmpty());
    EXPECT_TRUE(Icons::Icon(QStringLiteral("NoSuchCommand")).isNull());
}

TEST(CommandIconsTest, TheTextIsTheToolTipAndTheFaceWithoutAnIcon)
{
    // The first case passes no text, so its tip comes from the language table and depends on this
    // code.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    const struct {
        const char* command;
        const char* text;
        bool icon;
        const char* tip;
    } cases[] = {
        {"ZoomIn", "", true, "Zoom in"},
        {"ZoomIn", "Enlarge the picture", true, "Enlarge the picture"},
        {"NoSuchCommand", "Do it", false, "Do it"},
    };
    for (const auto& c : cases) {
        // New controls for each case, so that no icon or tip is left over from the one before.
        Older::IconToolButton button;
        button.SetIconSide(24);
        Icons::Apply(button, QLatin1String(c.command), QString::fromUtf8(c.text));
        EXPECT_EQ(button.toolTip(), QString::fromUtf8(c.tip)) << c.command;
        // This holds for the unknown command too: its text has to reach the face as a drawn
        // picture in a label.
        EXPECT_GT(DrawnPixels(ButtonPicture(button)), 10) << c.command << ": the face is never blank";

        QAction action(nullptr);
        Icons::Apply(action, QLatin1String(c.command), QString::fromUtf8(c.text));
        EXPECT_EQ(action.icon().isNull(), !c.icon) << c.command;
        EXPECT_EQ(action.toolTip(), QString::fromUtf8(c.tip)) << c.command;
        // An action keeps a text even when it has an icon, unlike the push button below, which
        // shows one or the other.
        EXPECT_FALSE(action.text().isEmpty()) << c.command;

        QPushButton push;
        Icons::Apply(push, QLatin1String(c.command), QString::fromUtf8(c.text));
        EXPECT_EQ(push.icon().isNull(), !c.icon) << c.command;
        EXPECT_EQ(push.text().isEmpty(), c.icon) << c.command << ": the text stands in for a missing icon";
        EXPECT_EQ(push.toolTip(), QString::fromUtf8(c.tip)) << c.command;
    }
    // The short names follow the chosen language.
    Older::LanguageTable::SetCode(QStringLiteral("IT"));
    // With an empty text, Apply looks up the name in the language set at the time of the call.
    QAction italian(nullptr);
    Icons::Apply(italian, QStringLiteral("ZoomIn"), QString());
    EXPECT_EQ(italian.toolTip(), QStringLiteral("Ingrandisci"));
    // The language is shared by the whole process, so it goes back to English for the tests that
    // follow.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

TEST(CommandIconsTest, ACaptionIsAlsoTheToolTip)
{
    // The caption alone sets the tip, without a call to Apply.
    Older::IconToolButton button;
    button.SetCaption(QStringLiteral("Print"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Print"));
}

} // namespace
