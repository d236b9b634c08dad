#include "programs/Byx/ObjectKeys.h"

#include "programs/Byx/Elementi.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/TextEditPopup.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QApplication>
#include <QWidget>

namespace Byx {

bool ObjectKeys::KeyDown(QWidget* host, QWidget* surface, int key, const QString& text)
{
    Elemento* selected = Elementi::Instance().Editing();
    if (!selected)
        return false;
    if (key == Qt::Key_Delete) {
        if (!Zelk::Components::UserDialogs::Current().AskYesNo(
                host, Messages::Get(Msg::Warning), Messages::Get(Msg::DeleteSelectedObject)))
            return false;
        Elementi::Instance().Remove(selected->key);
        Elementi::Instance().DeSeleziona();
        surface->setToolTip(QString());
        return true;
    }
    const int code = text.isEmpty() ? 0 : text.at(0).unicode();
    if (code < 32 || code > 128 || selected->tipo != Elemento::TextBox)
        return false;
    selected->text = TextEditPopup::DisplayText(selected->text, host);
    QApplication::processEvents();
    return true;
}

} // namespace Byx
