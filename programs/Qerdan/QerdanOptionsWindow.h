#pragma once

#include "programs/Qerdan/QerdanOptions.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace Qerdan {

// "Program config": the default calculator, construction lines and the beta versions on the
// "General" page, the error-log buttons on "Debug". Save writes the options to the shared settings
// file; the two install buttons run the forced update check.
class QerdanOptionsWindow : public QDialog {
    Q_OBJECT
public:
    // install(beta) runs the forced update check of the stable (false) or beta (true) line; without
    // one (a copy from the system's package) the window offers no update.
    QerdanOptionsWindow(QerdanOptions& options, const QString& iniPath, std::function<void(bool beta)> install,
        QWidget* parent = nullptr);

private:
    void Save();
    void Install(bool beta);
    void ShowPage(int row);

    QerdanOptions& m_options;
    QString m_iniPath;
    std::function<void(bool)> m_install;
    QListWidget* m_list = nullptr;
    QStackedWidget* m_pages = nullptr;
    QComboBox* m_defaultCalculator = nullptr;
    QCheckBox* m_constructionLines = nullptr;
    QCheckBox* m_beta = nullptr;
    QPushButton* m_installStable = nullptr;
    QPushButton* m_installBeta = nullptr;
};

} // namespace Qerdan
