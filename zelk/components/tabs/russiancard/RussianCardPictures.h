#pragma once

#include "zelk/components/tabs/russiancard/RussianCardPictureBoxes.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

class QAbstractButton;
class QTextEdit;

namespace Zelk::Studies {
struct RusianData;
}

namespace Zelk::Components {

// A fixed drawing of a clinical card page on which the user clicks small printed boxes. A press
// writes the choice straight into the card record (not owned; it outlives the widget), and every
// marked box shows a black cross. No signals and no undo: the wizard reads the record itself.
class RussianCardPicture : public QWidget {
    Q_OBJECT
public:
    ~RussianCardPicture() override;
    bool HasPicture() const { return !m_image.isNull(); }

protected:
    RussianCardPicture(Studies::RusianData* card, const QString& resource, RussianCardPictureBoxes::Size minimum,
        int penWidth, QWidget* parent);
    Studies::RusianData* Card() const { return m_card; }
    virtual void Press(int x, int y) = 0;
    virtual std::vector<RussianCardPictureBoxes::Box> MarkedBoxes() const = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Studies::RusianData* const m_card;
    QImage m_image;
    const int m_penWidth;
};

// The two arch-form choices: the upper box of a form for the first, the lower for the second.
class RussianArcPicture : public RussianCardPicture {
    Q_OBJECT
public:
    // noFormBox: the page's "no form" box, unticked by any press while a choice is not 0; not owned.
    // reserved is kept for the page builders' call and means nothing.
    RussianArcPicture(Studies::RusianData* card, QAbstractButton* noFormBox, int reserved, QWidget* parent);
    ~RussianArcPicture() override;

protected:
    void Press(int x, int y) override;
    std::vector<RussianCardPictureBoxes::Box> MarkedBoxes() const override;

private:
    QAbstractButton* const m_noFormBox;
    const int m_reserved;
};

// Three boxes of which at most one is marked, tied to three flags of the card in box order.
class RussianChoiceOfThreePicture : public RussianCardPicture {
    Q_OBJECT
public:
    ~RussianChoiceOfThreePicture() override;

protected:
    RussianChoiceOfThreePicture(Studies::RusianData* card, const QString& resource,
        RussianCardPictureBoxes::Size minimum, const RussianCardPictureBoxes::Box* boxes,
        std::array<bool*, 3> flags, QWidget* parent);
    void Press(int x, int y) override;
    std::vector<RussianCardPictureBoxes::Box> MarkedBoxes() const override;

private:
    const RussianCardPictureBoxes::Box* const m_boxes;
    const std::array<bool*, 3> m_flags;
};

// The jaw position and inclination assessment.
class RussianOcclusionPicture : public RussianChoiceOfThreePicture {
    Q_OBJECT
public:
    RussianOcclusionPicture(Studies::RusianData* card, QWidget* parent);
    ~RussianOcclusionPicture() override;
};

// The facial growth type prognosis.
class RussianCephalometryPicture : public RussianChoiceOfThreePicture {
    Q_OBJECT
public:
    RussianCephalometryPicture(Studies::RusianData* card, QWidget* parent);
    ~RussianCephalometryPicture() override;
};

// The orthodontist's diary: 48 independent marks.
class RussianJurnalPicture : public RussianCardPicture {
    Q_OBJECT
public:
    RussianJurnalPicture(Studies::RusianData* card, QWidget* parent);
    ~RussianJurnalPicture() override;

protected:
    void Press(int x, int y) override;
    std::vector<RussianCardPictureBoxes::Box> MarkedBoxes() const override;
};

// The postural stabilometry drawing with twenty text fields over it. The texts reach the card only
// when the page stores them.
class RussianFootPicture : public RussianCardPicture {
    Q_OBJECT
public:
    RussianFootPicture(Studies::RusianData* card, QWidget* parent);
    ~RussianFootPicture() override;

    void LoadFromCard();
    void SaveToCard();
    QTextEdit* GetField(int index) const { return m_fields[static_cast<std::size_t>(index)]; }

protected:
    void Press(int, int) override { }
    std::vector<RussianCardPictureBoxes::Box> MarkedBoxes() const override { return {}; }

private:
    std::array<QTextEdit*, 20> m_fields {};
};

} // namespace Zelk::Components
