#pragma once

// The rows of the clinical card wizard's item tree, in tree order: the member name of the row (its
// tree item is <name>TreeItem), its depth, its label (exact, trailing blanks included), whether
// the label is also its tool tip, the record's completeness state of its item (none for the
// reading pages, which the card's completeness leaves out), the wizard's builder of its page and
// the save step that copies that page back into the record.
#define ZELK_CARD_ROWS(X) \
    X(wholeCard, 0, "Медицинская карта полностью", false, \
        nullptr, CreateMedicalCardPage, SaveMedicalCardPage) \
    X(passport, 0, "ПАСПОРТНАЯ ЧАСТЬ", false, \
        &RusianData::PassportPartState, CreatePassportPartPage, SavePassportPart) \
    X(item1, 1, "1. Дата заполнения медицинской карты ", false, \
        &RusianData::ItemState1, CreateItem1, SaveItem1) \
    X(item2, 1, "2. Фамилия, имя, отчество", false, \
        &RusianData::ItemState2, CreateItemFullName, SaveItemFullName) \
    X(item3, 1, "3. Пол", false, &RusianData::ItemState3, CreateItem3, SaveItem3) \
    X(item4, 1, "4. Дата рождения", false, &RusianData::ItemState4, CreateItem4, SaveItem4) \
    X(item5, 1, "5. Место регистрации", false, &RusianData::ItemState5, CreateItem5, SaveItem5) \
    X(item6, 1, "6. Местность", false, &RusianData::ItemState6, CreateItem6, SaveItem6) \
    X(item7, 1, "7. Семейное положение", false, &RusianData::ItemState7, CreateItem7, SaveItem7) \
    X(item8, 1, "8. Образование", false, &RusianData::ItemState8, CreateItem8, SaveItem8) \
    X(item9, 1, "9. Занятость", false, &RusianData::ItemState9, CreateItem9, SaveItem9) \
    X(item10, 1, "10. Место работы", false, &RusianData::ItemState10, CreateItem10, SaveItem10) \
    X(item11, 1, "11. Полис ОМС", false, &RusianData::ItemState11, CreateItem11, SaveItem11) \
    X(item12, 1, "12. СНИЛС", false, &RusianData::ItemState12, CreateItem12, SaveItem12) \
    X(item13, 1, "13. Наименование страховой медицинской организации", true, \
        &RusianData::ItemState13, CreateItem13, SaveItem13) \
    X(item14, 1, "14. Паспорт", false, &RusianData::ItemState14, CreateItem14, SaveItem14) \
    X(item15, 1, "15. Вид оплаты", false, &RusianData::ItemState15, CreateItem15, SaveItem15) \
    X(item16, 1, "16. Код категории льготы", false, &RusianData::ItemState16, CreateItem16, SaveItem16) \
    X(item17, 1, "17. Направлен мед. организацией", false, \
        &RusianData::ItemState17, CreateItem17, SaveItem17) \
    X(item17_1, 2, "17.1. основной", false, &RusianData::ItemState17_1, CreateItem17_1, SaveItem17_1) \
    X(item17_2, 2, "17.2. осложнения основного", false, \
        &RusianData::ItemState17_2, CreateItem17_2, SaveItem17_2) \
    X(item18, 1, "18. ЖАЛОБЫ", false, &RusianData::ItemState18, CreateItem18, SaveItem18) \
    X(item18_1, 2, "18.1. эстетические", false, &RusianData::ItemState18_1, CreateItem18_1, SaveItem18_1) \
    X(item18_2, 2, "18.2. морфологические", false, &RusianData::ItemState18_2, CreateItem18_2, SaveItem18_2) \
    X(item18_3, 2, "18.3. функциональные ", false, &RusianData::ItemState18_3, CreateItem18_3, SaveItem18_3) \
    X(item19, 0, "19. АНАМНЕЗ", false, &RusianData::ItemState19, CreateItem19, SaveItem19) \
    X(item19_1, 1, "19.1. Нарушение здоровья матери", false, \
        &RusianData::ItemState19_1, CreateItem19_1, SaveItem19_1) \
    X(item19_2, 1, "19.2. Рожден", false, &RusianData::ItemState19_2, CreateItem19_2, SaveItem19_2) \
    X(item19_3, 1, "19.3. Вид вскармливания", false, \
        &RusianData::ItemState19_3, CreateItem19_3, SaveItem19_3) \
    X(item19_4, 1, "19.4. Начало прорез. первых временных зубов", false, \
        &RusianData::ItemState19_4, CreateItem19_4, SaveItem19_4) \
    X(item19_5, 1, "19.5. Начало смены передних зубов", false, \
        &RusianData::ItemState19_5, CreateItem19_5, SaveItem19_5) \
    X(item19_6, 1, "19.6. Наличие вредных привычек ", false, \
        &RusianData::ItemState19_6, CreateItem19_6, SaveItem19_6) \
    X(item19_7, 1, "19.7. Наличие врожденных аномалий развития челюстно-лицевой области", true, \
        &RusianData::ItemState19_7, CreateItem19_7, SaveItem19_7) \
    X(item19_8, 1, "19.8. Перенесенные и сопутствующие заболевания", true, \
        &RusianData::ItemState19_8, CreateItem19_8, SaveItem19_8) \
    X(item19_9, 1, "19.9. Проводилось ранее ортодонтическое лечение", true, \
        &RusianData::ItemState19_9, CreateItem19_9, SaveItem19_9) \
    X(item19_9_1, 2, "19.9.1 Длительность лечения", false, \
        &RusianData::ItemState19_9_1, CreateItem19_9_1, SaveItem19_9_1) \
    X(item19_9_2, 2, "19.9.2. Вид аппаратуры", false, \
        &RusianData::ItemState19_9_2, CreateItem19_9_2, SaveItem19_9_2) \
    X(item20, 0, "20. ОСМОТР ЛИЦА. КЕФАЛОМЕТРИЯ", false, &RusianData::ItemState20, CreateItem20, SaveItem20) \
    X(item20_1, 1, "20.1. Лицо анфас", false, &RusianData::ItemState20_1, CreateItem20_1, SaveItem20_1) \
    X(item20_1_1, 2, "20.1.1. Ширина лица", false, \
        &RusianData::ItemState20_1_1, CreateItem20_1_1, SaveItem20_1_1) \
    X(item20_1_2, 2, "20.1.2. Высота лица", false, \
        &RusianData::ItemState20_1_2, CreateItem20_1_2, SaveItem20_1_2) \
    X(item20_1_3, 2, "20.1.3. Лицо симметричное", false, \
        &RusianData::ItemState20_1_3, CreateItem20_1_3, SaveItem20_1_3) \
    X(item20_1_4, 2, "20.1.4. Подбородок смещен", false, \
        &RusianData::ItemState20_1_4, CreateItem20_1_4, SaveItem20_1_4) \
    X(item20_1_5, 2, "20.1.5. Выраженность надподбородочной складки", true, \
        &RusianData::ItemState20_1_5, CreateItem20_1_5, SaveItem20_1_5) \
    X(item20_1_6, 2, "20.1.6. Губы сомкнуты", false, \
        &RusianData::ItemState20_1_6, CreateItem20_1_6, SaveItem20_1_6) \
    X(item20_1_7, 2, "20.1.7. Симптом «десневой улыбки", false, \
        &RusianData::ItemState20_1_7, CreateItem20_1_7, SaveItem20_1_7) \
    X(item20_2, 1, "20.2. Лицо в профиль", false, &RusianData::ItemState20_2, CreateItem20_2, SaveItem20_2) \
    X(item20_2_1, 2, "20.2.1. Тип профиля", false, \
        &RusianData::ItemState20_2_1, CreateItem20_2_1, SaveItem20_2_1) \
    X(item20_2_2, 2, "20.2.2. Положение верхней губы", false, \
        &RusianData::ItemState20_2_2, CreateItem20_2_2, SaveItem20_2_2) \
    X(item20_2_3, 2, "20.2.3. Положение нижней губы", false, \
        &RusianData::ItemState20_2_3, CreateItem20_2_3, SaveItem20_2_3) \
    X(item20_2_4, 2, "20.2.4. Положение подбородка", false, \
        &RusianData::ItemState20_2_4, CreateItem20_2_4, SaveItem20_2_4) \
    X(item21, 0, "21. ОСМОТР ПОЛОСТИ РТА", false, &RusianData::ItemState21, CreateItem21, SaveItem21) \
    X(item21_1, 1, "21.1. Мягкие ткани полости рта", false, \
        &RusianData::ItemState21_1, CreateItem21_1, SaveItem21_1) \
    X(item21_1_1, 2, "21.1.1. Уздечка верхней губы", false, \
        &RusianData::ItemState21_1_1, CreateItem21_1_1, SaveItem21_1_1) \
    X(item21_1_2, 2, "21.1.2. Уздечка нижней губы", false, \
        &RusianData::ItemState21_1_2, CreateItem21_1_2, SaveItem21_1_2) \
    X(item21_1_3, 2, "21.1.3. Уздечка языка", false, \
        &RusianData::ItemState21_1_3, CreateItem21_1_3, SaveItem21_1_3) \
    X(item21_1_4, 2, "21.1.4. Язык", false, &RusianData::ItemState21_1_4, CreateItem21_1_4, SaveItem21_1_4) \
    X(item21_1_5, 2, "21.1.5. Преддверие полости рта", false, \
        &RusianData::ItemState21_1_5, CreateItem21_1_5, SaveItem21_1_5) \
    X(item21_1_6, 2, "21.1.6. Слизистая оболочка", false, \
        &RusianData::ItemState21_1_6, CreateItem21_1_6, SaveItem21_1_6) \
    X(item21_2, 1, "21.2. Зубы", false, &RusianData::ItemState21_2, CreateItem21_2, SaveItem21_2) \
    X(item21_2_1, 2, "21.2.1. Окклюзия", false, \
        &RusianData::ItemState21_2_1, CreateItem21_2_1, SaveItem21_2_1) \
    X(item21_2_2, 2, "21.2.2. Гигиена полости рта", false, \
        &RusianData::ItemState21_2_2, CreateItem21_2_2, SaveItem21_2_2) \
    X(item21_2_3, 2, "21.2.3. Аномалии зубов", false, \
        &RusianData::ItemState21_2_3, CreateItem21_2_3, SaveItem21_2_3) \
    X(item21_2_4, 2, "21.2.4. Зубная формула (Приложение 3)", false, \
        &RusianData::ItemState21_2_4, CreateItem21_2_4, NothingToSave) \
    X(item21_3, 1, "21.3. Зубные ряды (Приложение 4)", false, \
        &RusianData::ItemState21_3, CreateItem21_3, SaveItem21_3) \
    X(item21_3_1, 2, "21.3.1. Размеры зубных рядов и апикальных базисов челюстей", true, \
        &RusianData::ItemState21_3_1, CreateItem21_3_1, SaveItem21_3_1) \
    X(item21_3_2, 2, "21.3.2. Форма зубных рядов", false, \
        &RusianData::ItemState21_3_2, CreateItem21_3_2, SaveItem21_3_2) \
    X(item21_3_3, 2, "21.3.3. Контакт соседних зубов", false, \
        &RusianData::ItemState21_3_3, CreateItem21_3_3, SaveItem21_3_3) \
    X(item21_3_3_1, 3, "21.3.3.1. Диастема между 1.1 и 2.1", false, \
        &RusianData::ItemState21_3_3_1, CreateItem21_3_3_1, SaveItem21_3_3_1) \
    X(item21_3_3_2, 3, "21.3.3.2. Диастема между 3.1 и 4.1", false, \
        &RusianData::ItemState21_3_3_2, CreateItem21_3_3_2, SaveItem21_3_3_2) \
    X(item21_3_3_3, 3, "21.3.3.3. Тремы", false, \
        &RusianData::ItemState21_3_3_3, CreateItem21_3_3_3, SaveItem21_3_3_3) \
    X(item21_3_3_4, 3, "21.3.3.4. Скученное положение", false, \
        &RusianData::ItemState21_3_3_4, CreateItem21_3_3_4, SaveItem21_3_3_4) \
    X(item21_3_4, 2, "21.3.4. Нарушение последовательность рас¬по¬ло¬жения зубов", true, \
        &RusianData::ItemState21_3_4, CreateItem21_3_4, SaveItem21_3_4) \
    X(item21_3_5, 2, "21.3.5. Симметричность расположения зубов", true, \
        &RusianData::ItemState21_3_5, CreateItem21_3_5, SaveItem21_3_5) \
    X(item21_4, 1, "21.4. Окклюзия", false, &RusianData::ItemState21_4, CreateItem21_4, SaveItem21_4) \
    X(item21_4_1, 2, "21.4.1. Сагиттальное направление", false, \
        &RusianData::ItemState21_4_1, CreateItem21_4_1, SaveItem21_4_1) \
    X(item21_4_1_1, 3, "21.4.1.1. Окклюзия моляров справа", false, \
        &RusianData::ItemState21_4_1_1, CreateItem21_4_1_1, SaveItem21_4_1_1) \
    X(item21_4_1_2, 3, "21.4.1.2. Окклюзия клыков справа ", false, \
        &RusianData::ItemState21_4_1_2, CreateItem21_4_1_2, SaveItem21_4_1_2) \
    X(item21_4_2, 2, "21.4.2. Вертикальное направление", false, \
        &RusianData::ItemState21_4_2, CreateItem21_4_2, SaveItem21_4_2) \
    X(item21_4_2_1, 3, "21.4.2.1. Передний отдел ", false, \
        &RusianData::ItemState21_4_2_1, CreateItem21_4_2_1, SaveItem21_4_2_1) \
    X(item21_4_2_2, 3, "21.4.2.2. Боковой отдел ", false, \
        &RusianData::ItemState21_4_2_2, CreateItem21_4_2_2, SaveItem21_4_2_2) \
    X(item21_4_3, 2, "21.4.3. Трансверсальное направление", false, \
        &RusianData::ItemState21_4_3, CreateItem21_4_3, SaveItem21_4_3) \
    X(item21_4_3_1, 3, "21.4.3.1. Передний отдел ", false, \
        &RusianData::ItemState21_4_3_1, CreateItem21_4_3_1, SaveItem21_4_3_1) \
    X(item21_4_3_2, 3, "21.4.3.2. Боковой отдел зубных рядов", false, \
        &RusianData::ItemState21_4_3_2, CreateItem21_4_3_2, SaveItem21_4_3_2) \
    X(item22, 0, "22. РЕНТГЕНОЛОГИЧЕСКОЕ ИССЛЕДОВАНИЕ", false, \
        &RusianData::ItemState22, CreateItem22, SaveItem22) \
    X(item22_1, 1, "22.1. Ортопантомография челюстей", false, \
        &RusianData::ItemState22_1, CreateItem22_1, SaveItem22_1) \
    X(item22_1_1, 2, "22.1.1. Асимметрия развития тел челюстей", false, \
        &RusianData::ItemState22_1_1, CreateItem22_1_1, SaveItem22_1_1) \
    X(item22_1_2, 2, "22.1.2. Врожденная расщелина", false, \
        &RusianData::ItemState22_1_2, CreateItem22_1_2, SaveItem22_1_2) \
    X(item22_1_3, 2, "22.1.3. Деструкция костной ткани челюсти в области", true, \
        &RusianData::ItemState22_1_3, CreateItem22_1_3, SaveItem22_1_3) \
    X(item22_1_4, 2, "22.1.4. Атрофия костных перегородок в области", true, \
        &RusianData::ItemState22_1_4, CreateItem22_1_4, SaveItem22_1_4) \
    X(item22_2, 1, "22.2. ТРГ головы в боковой проекции", false, \
        &RusianData::ItemState22_2, CreateItem22_2, SaveItem22_2) \
    X(frontalCephalogram, 1, "Телерентгенография головы в прямой проекции", false, \
        &RusianData::ItemState22_3, CreateItem22_3, SaveItem22_3) \
    X(item23, 0, "23. ФУНКЦИОНАЛЬНЫЕ МЕТОДЫ ОБСЛЕДОВАНИЯ (Приложение 6)", true, \
        &RusianData::ItemState23, CreateItem23, SaveItem23) \
    X(item23_1, 1, "23.1. Клинические функциональные пробы", false, \
        &RusianData::ItemState23_1, CreateItem23_1, SaveItem23_1) \
    X(item23_1_1, 2, "23.1.1. Проба Эшлера-Битнера:", false, \
        &RusianData::ItemState23_1_1, CreateItem23_1_1, SaveItem23_1_1) \
    X(item23_1_2, 2, "23.1.2. Пробы Ильиной-Маркосян:", false, \
        &RusianData::ItemState23_1_2, CreateItem23_1_2, SaveItem23_1_2) \
    X(item23_1_3, 2, "23.1.3. Проба положения губ при сомкнутых зубных рядах:", true, \
        &RusianData::ItemState23_1_3, CreateItem23_1_3, SaveItem23_1_3) \
    X(item23_1_4, 2, "23.1.4. Измерение вертикальной щели между резцами:", true, \
        &RusianData::ItemState23_1_4, CreateItem23_1_4, SaveItem23_1_4) \
    X(item23_2, 1, "23.2. Электромиография", false, nullptr, CreateItem23_2, SaveItem23_2) \
    X(item23_3, 1, "23.3. Миотонометрия", false, nullptr, CreateItem23_3, SaveItem23_3) \
    X(item24, 0, "24. ДОПОЛНИТЕЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ", false, \
        &RusianData::ItemState24, CreateItem24, SaveItem24) \
    X(item25, 0, "25.  КЛИНИЧЕСКИЙ ДИАГНОЗ", false, &RusianData::ItemState25, CreateItem25, SaveItem25) \
    X(item26, 0, "26. План лечения", false, \
        &RusianData::ItemState26, CreateItem26Treatment, SaveItem26Treatment) \
    X(item27, 0, "27. Информированное добровольное согласие", false, \
        &RusianData::ItemState27, CreateItem27, SaveItem27) \
    X(item29, 0, "29. Дневник врача-ортодонта", false, \
        &RusianData::ItemState29, CreateItem29, NothingToSave)
