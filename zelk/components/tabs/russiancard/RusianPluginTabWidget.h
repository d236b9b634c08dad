#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <array>

class QLabel;
class QPushButton;

namespace Zelk::Components {

class ColorPickWidget;

// The right-panel tab of the clinical card (type id 19): opens the card wizard on the study's card,
// starts the card's three reports, and keeps the four colours with which the card's editors show
// how complete each item is. Its texts are the card's own and are not translated.
class RusianPluginTabWidget : public TabVisibility {
    Q_OBJECT
public:
    RusianPluginTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~RusianPluginTabWidget() override;

    QSize sizeHint() const override { return QSize(150, 0); }
    void SetControlsEnabled(bool enabled);

    QPushButton* GetOpenCardButton() const { return m_openCard; }
    QPushButton* GetMeasurementReportButton() const { return m_measurementReport; }
    QPushButton* GetCephalometryReportButton() const { return m_cephalometryReport; }
    QPushButton* GetPrintCardButton() const { return m_printCard; }
    ColorPickWidget* GetSwatch(int state) const { return m_swatches[std::size_t(state)]; }
    QLabel* GetStateLabel(int state) const { return m_labels[std::size_t(state)]; }

public slots:
    void visibilityChangedSlot(bool visible) override;
    void BeginFillCardClickedSlot();
    void SaveColors();
    // The anthropometric protocol beside the study file, opened when written.
    void GenerateMeasurementPDF();
    void GenerateCardPDF();
    void GenerateCefalometryPDF();
    // The card's order-service buttons were never placed; their slots stay for the page builders.
    void LoginButtonClickedSlot() { }
    void LogoutButtonClickedSlot() { }
    void PatientListButtonClickedSlot() { }
    void UserListButtonClickedSlot() { }

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* m_openCard = nullptr;
    QPushButton* m_measurementReport = nullptr;
    QPushButton* m_cephalometryReport = nullptr;
    QPushButton* m_printCard = nullptr;
    std::array<QLabel*, 4> m_labels {};
    std::array<ColorPickWidget*, 4> m_swatches {};
};

} // namespace Zelk::Components
