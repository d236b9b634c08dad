#pragma once

#include <QDate>
#include <QList>
#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTextBrowser;
class QWidget;

namespace Byx {

// Small services every window of the arch-diagram program uses.
class GeneralHelpers {
public:
    // The age in whole calendar months, as "2 years and 6 months" in the current language; empty for
    // no months or a negative difference.
    static QString Eta(const QDate& birth, const QDate& reference);
    // Fills the combo from "id;text;id;text..."; the item whose id is selectedId (the last one) is
    // selected, else the selection stays. The ids are the items' data.
    static void FillCBOElenco_ID(QComboBox* combo, const QString& list, bool addEmpty, long selectedId);
    // The record's model file "Model3D.VEXA" (any case), renaming the older "Model3D.QVR" when that
    // is all there is; empty when neither exists or a name is found twice in different case.
    static QString FindModelFile(const QString& folder);

    // The page a window's help starts at: "1000.htm" for the record windows, else "0.htm".
    static QString HelpTopicPage(const QString& windowName);
    // The page of a step's topic key (exact case); "about:blank" for "blank", empty for other keys.
    static QString GuidePage(const QString& key);
    // Opens the help window at the window's start page, in the current language.
    static bool ShowHelpTopic(const QString& programFolder, const QString& windowName, QWidget* owner = nullptr);
    // Opens the help window at a step's topic page; the start page for a key without one.
    static bool ShowGuideTopic(const QString& programFolder, const QString& key, QWidget* owner = nullptr);
    // Points the step's embedded browser at the topic's page; other keys leave it as it is.
    static bool CallGuida(const QString& key, QTextBrowser* browser, const QString& programFolder);

    // One line per component beside the program ("plexa.so", "plexax.so"): name, " version ", the
    // version found, " => ", "Ok" or the "Error" text, CR LF. quiet: the report is empty and the
    // result says whether all are present in the build's version.
    static bool CheckComponents(const QString& programFolder, bool quiet, QString& report);
    // The planning program beside this one carries the version this program was made with.
    static bool CheckMainProgramVersion(const QString& programFolder);
    // The red asterisk the record windows put beside a mandatory field.
    static QLabel* MandatoryMark(QWidget* parent);
    // The foot of a record window's grid: at the row the mark with the text saying what it means, on
    // the next the buttons at the right, both across three columns.
    static void AddRecordFooter(QGridLayout* grid, int row, QLabel* mandatoryText, const QList<QPushButton*>& buttons);
};

} // namespace Byx
