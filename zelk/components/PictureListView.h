#pragma once

#include <QListWidget>

#include <vector>

namespace Zelk::Images {
class InternalImage;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// A list of study pictures shown by name, one row each; the pictures belong to the study.
class PictureListView : public QListWidget {
public:
    explicit PictureListView(QWidget* parent = nullptr);

    void Clear();
    void AddPicture(Images::InternalImage* picture);
    void SetStudy(Studies::Study* study) { m_study = study; }
    Studies::Study* GetStudy() const { return m_study; }
    void SetOnlyActiveModel(bool only) { m_onlyActiveModel = only; }
    bool IsOnlyActiveModel() const { return m_onlyActiveModel; }
    // Rebuilds the rows from the pictures added.
    void UpdateLayout();
    const std::vector<Images::InternalImage*>& GetPictures() const { return m_pictures; }
    // The picture of the selected row; null without one.
    Images::InternalImage* GetSelectedPicture() const;

private:
    Studies::Study* m_study = nullptr;
    bool m_onlyActiveModel = true;
    std::vector<Images::InternalImage*> m_pictures;
};

} // namespace Zelk::Components
