/*
 * Builds tool buttons of one common look and finds them again by key, the key being also what
 * picks the icon.
 */
#include "programs/Qerdan/UTool.h"

#include "programs/older/CommandIcons.h"
#include "programs/older/IconToolButton.h"

#include <QCursor>
#include <QIcon>

namespace Qerdan {

Older::IconToolButton* MakeUTool(int index, const QString& key, const QString& caption, QWidget* parent)
{
    // The parent, when given, owns the button.
    auto* button = new Older::IconToolButton(index, parent);
    button->SetFramedFace(true);
    button->SetIconSide(16);
    button->SetCaptionBold(false);
    button->SetKey(key);
    if (!caption.isEmpty())
        button->SetCaption(caption);
    // The theme's picture of the command beside the caption, where the table has one.
    const QIcon picture = Older::CommandIcons::Icon(key);
    // The icon side is set before this point because the pixmap is cut to it; a null icon leaves
    // the button without a picture.
    if (!picture.isNull())
        button->SetPicture(picture.pixmap(button->IconSide(), button->IconSide()));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

Older::IconToolButton* FindUTool(const QList<Older::IconToolButton*>& tools, const QString& key)
{
    // Compares keys exactly, case included.
    for (Older::IconToolButton* tool : tools)
        if (tool->Key() == key)
            return tool;
    return nullptr;
}

} // namespace Qerdan
