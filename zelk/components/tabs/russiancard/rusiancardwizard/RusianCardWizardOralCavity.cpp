// The oral cavity: the head page of item 21 and the soft tissues 21.1 to 21.1.6.
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardPageParts.h"

#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/studies/RusianData.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Zelk::Components {

using RusianCardPageParts::Guarded;

namespace {

QWidget* HeadPage(QWidget* parent, const QString& title, RussianGroupBox*& box, QVBoxLayout*& boxLayout)
{
    auto* page = new QWidget(parent);
    new QVBoxLayout(page);
    box = new RussianGroupBox(title, page);
    boxLayout = new QVBoxLayout(box);
    return page;
}

void EndHeadPage(QWidget* page, QWidget* box)
{
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->addWidget(box, 0);
    layout->addWidget(new QWidget, 5000);
}

constexpr int kFirstThree[] = { 1, 2, 3 };

} // namespace

QWidget* RusianCardWizard::CreateFindingsPage(FindingsPage& findings, QWidget* parent, const char* title,
    std::initializer_list<const char*> texts, std::initializer_list<bool> values)
{
    findings = FindingsPage();
    findings.page = new QWidget(parent);
    new QVBoxLayout(findings.page);
    findings.groupBox = new RussianGroupBox(QString::fromUtf8(title), findings.page);
    auto* row = new QHBoxLayout(findings.groupBox);
    for (const char* text : texts) {
        auto* box = new QCheckBox(QString::fromUtf8(text), findings.groupBox);
        row->addWidget(box);
        findings.boxes.push_back(box);
    }
    // A finding clears "в норме"; "в норме" clears the findings. Guarded, so that the boxes they
    // clear set off nothing further, and so that loading a page shows the stored flags as they are.
    const std::vector<QCheckBox*> boxes = findings.boxes;
    QCheckBox* normal = boxes.back();
    for (QCheckBox* box : boxes) {
        connect(box, &QCheckBox::stateChanged, this, [this, box, normal, boxes](int) {
            Guarded(busy, [&] {
                if (!box->isChecked())
                    return;
                if (box == normal) {
                    for (QCheckBox* finding : boxes) {
                        if (finding != normal)
                            finding->setChecked(false);
                    }
                } else {
                    normal->setChecked(false);
                }
            });
        });
    }
    EndHeadPage(findings.page, findings.groupBox);
    std::size_t i = 0;
    for (const bool value : values)
        boxes[i++]->setChecked(value);
    return findings.page;
}

void RusianCardWizard::SaveFindings(const FindingsPage& findings, std::initializer_list<bool*> fields)
{
    if (!findings.groupBox)
        return;
    std::size_t i = 0;
    for (bool* field : fields)
        *field = findings.boxes[i++]->isChecked();
}

QWidget* RusianCardWizard::CreateItem21(QWidget* parent)
{
    QVBoxLayout* boxLayout = nullptr;
    item21Page = HeadPage(parent, QStringLiteral("21. ОСМОТР ПОЛОСТИ РТА"), item21GroupBox, boxLayout);
    boxLayout->addWidget(CreateItem21_1(item21GroupBox));
    boxLayout->addWidget(CreateItem21_2(item21GroupBox));
    boxLayout->addWidget(CreateItem21_3(item21GroupBox));
    boxLayout->addWidget(CreateItem21_4(item21GroupBox));
    EndHeadPage(item21Page, item21GroupBox);
    return item21Page;
}

void RusianCardWizard::SaveItem21()
{
    SaveItem21_1();
    SaveItem21_2();
    SaveItem21_3();
    SaveItem21_4();
}

QWidget* RusianCardWizard::CreateItem21_1(QWidget* parent)
{
    QVBoxLayout* boxLayout = nullptr;
    item21_1Page = HeadPage(parent, QStringLiteral("21.1. Мягкие ткани полости рта:"), item21_1GroupBox, boxLayout);
    for (QWidget* page : { CreateItem21_1_1(item21_1GroupBox), CreateItem21_1_2(item21_1GroupBox),
             CreateItem21_1_3(item21_1GroupBox), CreateItem21_1_4(item21_1GroupBox),
             CreateItem21_1_5(item21_1GroupBox), CreateItem21_1_6(item21_1GroupBox) })
        boxLayout->addWidget(page);
    EndHeadPage(item21_1Page, item21_1GroupBox);
    return item21_1Page;
}

void RusianCardWizard::SaveItem21_1()
{
    SaveItem21_1_1();
    SaveItem21_1_2();
    SaveItem21_1_3();
    SaveItem21_1_4();
    SaveItem21_1_5();
    SaveItem21_1_6();
}

QWidget* RusianCardWizard::CreateItem21_1_1(QWidget* parent)
{
    const Studies::RusianData& c = *record;
    return CreateFindingsPage(upperLipFrenulumPage, parent, "21.1.1. Уздечка верхней губы:",
        { "короткая", "широкая", "прикреплена низко", "в норме" },
        { c.upperLipFrenulumShort, c.upperLipFrenulumWide, c.upperLipFrenulumLow, c.upperLipFrenulumNormal });
}

void RusianCardWizard::SaveItem21_1_1()
{
    Studies::RusianData& c = *record;
    SaveFindings(upperLipFrenulumPage,
        { &c.upperLipFrenulumShort, &c.upperLipFrenulumWide, &c.upperLipFrenulumLow, &c.upperLipFrenulumNormal });
}

QWidget* RusianCardWizard::CreateItem21_1_2(QWidget* parent)
{
    const Studies::RusianData& c = *record;
    return CreateFindingsPage(lowerLipFrenulumPage, parent, "21.1.2. Уздечка нижней губы: ",
        { "короткая", "широкая", "прикреплена низко", "в норме" },
        { c.lowerLipFrenulumShort, c.lowerLipFrenulumWide, c.lowerLipFrenulumLow, c.lowerLipFrenulumNormal });
}

void RusianCardWizard::SaveItem21_1_2()
{
    Studies::RusianData& c = *record;
    SaveFindings(lowerLipFrenulumPage,
        { &c.lowerLipFrenulumShort, &c.lowerLipFrenulumWide, &c.lowerLipFrenulumLow, &c.lowerLipFrenulumNormal });
}

QWidget* RusianCardWizard::CreateItem21_1_3(QWidget* parent)
{
    const Studies::RusianData& c = *record;
    return CreateFindingsPage(tongueFrenulumPage, parent, "21.1.3. Уздечка языка:", { "короткая", "широкая", "в норме" },
        { c.tongueFrenulumShort, c.tongueFrenulumWide, c.tongueFrenulumNormal });
}

void RusianCardWizard::SaveItem21_1_3()
{
    Studies::RusianData& c = *record;
    SaveFindings(tongueFrenulumPage, { &c.tongueFrenulumShort, &c.tongueFrenulumWide, &c.tongueFrenulumNormal });
}

QWidget* RusianCardWizard::CreateItem21_1_4(QWidget* parent)
{
    return CreateRowChoicePage(tongueSizePage, parent, "21.1.4. Язык:", { "макроглоссия", "микроглоссия", "в норме" },
        record->tongueSize);
}

void RusianCardWizard::SaveItem21_1_4()
{
    if (tongueSizePage.group)
        record->tongueSize = ReadChoice(tongueSizePage, kFirstThree);
}

QWidget* RusianCardWizard::CreateItem21_1_5(QWidget* parent)
{
    return CreateRowChoicePage(vestibulePage, parent, "21.1.5. Преддверие полости рта:", { "мелкое", "в норме" },
        record->vestibuleDepth);
}

void RusianCardWizard::SaveItem21_1_5()
{
    if (vestibulePage.group)
        record->vestibuleDepth = ReadChoice(vestibulePage, kFirstThree);
}

QWidget* RusianCardWizard::CreateItem21_1_6(QWidget* parent)
{
    const Studies::RusianData& c = *record;
    return CreateFindingsPage(mucosaPage, parent, "21.1.6. Слизистая оболочка:",
        { "гиперемирована", "отечна", "гипертрофирована", "афты", "язвы", "заеды", "в норме" },
        { c.mucosaHyperaemic, c.mucosaOedematous, c.mucosaHypertrophied, c.mucosaAphthae, c.mucosaUlcers,
            c.mucosaAngularCheilitis, c.mucosaNormal });
}

void RusianCardWizard::SaveItem21_1_6()
{
    Studies::RusianData& c = *record;
    SaveFindings(mucosaPage,
        { &c.mucosaHyperaemic, &c.mucosaOedematous, &c.mucosaHypertrophied, &c.mucosaAphthae, &c.mucosaUlcers,
            &c.mucosaAngularCheilitis, &c.mucosaNormal });
}

} // namespace Zelk::Components
