#pragma once

#include <QString>
#include <QStringList>

namespace Byx {

// Every text the arch-diagram program sets at run time, in the current language of
// Older::LanguageTable. Entries are named by what they say; MessageList.h holds both texts of each.
enum class Msg {
#define BYX_MESSAGE(id, italian, english) id,
#include "programs/Byx/MessageList.h"
#undef BYX_MESSAGE
    Count
};

class Messages {
public:
    static QString Get(Msg message);

    // "New version " + version + " is available. ..." (the version placed as it is, no blank added).
    static QString UpdateOffer(const QString& version);
    static QString SharingCodeNotice();
    // Embeds the caption of the lower-arch lock check box.
    static QString Arc3DPrerequisite();
    static QString ObsoleteModelShort();
    static QString FileDialogBlocked();
    static QString ObsoleteModelLong();
    // The text of a result code of the outside model library; empty for unlisted codes.
    static QString PlexaResult(int code);
    // The options window's tab captions, split at the commas.
    static QStringList OptionsTabCaptions();
};

} // namespace Byx
