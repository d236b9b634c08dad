#include "programs/Qerdan/UTool.h"

#include "programs/older/IconToolButton.h"

#include <QCursor>

namespace Qerdan {

Older::IconToolButton* MakeUTool(int index, const QString& key, const QString& caption, QWidget* parent)
{
    auto* button = new Older::IconToolButton(index, parent);
    button->SetFramedFace(true);
    button->SetIconSide(16);
    button->SetCaptionBold(false);
    button->SetKey(key);
    if (!caption.isEmpty())
        button->SetCaption(caption);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace Qerdan
