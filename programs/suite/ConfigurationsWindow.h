#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace Suite {

// Eight named archive folders kept in the shared settings file (section "ImpostazioniMultiple").
// Apply writes every slot and puts the selected slot's folder into the owner's archive folder;
// Cancel writes nothing.
class ConfigurationsWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSlots = 8;
    struct Owner {
        std::function<QString()> archiveFolder;
        std::function<void(const QString&)> setArchiveFolder;
    };
    ConfigurationsWindow(const QString& settingsFile, const QString& language, Owner owner, QWidget* parent = nullptr);
    // Shows the window modal over the parent and returns when it closed.
    static void Display(const QString& settingsFile, const QString& language, Owner owner, QWidget* parent);

private:
    void LoadConfigurations();
    void SaveConfigurations();
    int SelectedSlot() const;

    QString m_settingsFile;
    QString m_language;
    Owner m_owner;
    std::array<QRadioButton*, kSlots> m_select {};
    std::array<QLineEdit*, kSlots> m_names {};
    std::array<QLabel*, kSlots> m_folders {};
};

} // namespace Suite
