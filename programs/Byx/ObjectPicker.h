#pragma once

#include "programs/Byx/ProjectRecord.h"

#include <QDialog>
#include <QImage>

#include <vector>

class QLabel;
class QStackedWidget;
class QTabBar;

namespace Byx {

class PickerItem;

// The window in which the user chooses the next drawing object: a coloured post-it, an arrow of a
// colour and thickness, or one of 33 pictures (curved arrows, crowns, pontics, implants, screws). It
// is made once and only shown and hidden, so its marks and tab are kept from call to call.
class ObjectPicker : public QDialog {
    Q_OBJECT
public:
    static ObjectPicker& Instance();

    // Shows the window modally (through the program's dialogs); on "Ok" or a double click writes the
    // choice into chosen and returns true; "Cancel" leaves chosen as it was.
    bool Display(ObjectRecord& chosen);
    void ShowPage(int page);
    void ChangeLang();

    // The stand-in pictures of the picture objects (magenta is transparent), 0 to 32.
    static QImage Picture(int index);

private:
    ObjectPicker();
    void ItemClicked(PickerItem* item);
    void Confirm();

    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;
    std::vector<PickerItem*> m_notes, m_arrows, m_pictures;
    ObjectRecord* m_chosen = nullptr;
    bool m_confirmed = false;
};

} // namespace Byx
