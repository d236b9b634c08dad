#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <QSize>
#include <QVariant>

class QAction;
class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
}

namespace Zelk::Math {
class GavartVectors;
}

namespace Zelk::Components {

class Object3DPositionHelper;

// The right-panel tab of the force vectors (type id 25): the scene's force-vector calculations in a
// tree, each with its inputs and results; new calculations and vectors, renaming, copying and
// removing, magnitudes in the settings' force unit, coordinates, and the position window for the
// selected vector. The calculations belong to the scene; the tree is rebuilt from it on every
// SetStudy and keeps nothing of its own.
class VectorsTabWidget : public TabVisibility {
    Q_OBJECT
public:
    VectorsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~VectorsTabWidget() override;

    void SetStudy(Studies::Study* study) override;
    QSize sizeHint() const override { return QSize(150, 0); }
    // The objects tab's commands on the selected object (change name, change colour, remove) that the
    // tree's menu offers too; the window gives them, and a tab without them offers none.
    void SetObjectActions(QAction* changeName, QAction* changeColor, QAction* remove);

    QTreeWidget* GetTree() const { return m_tree; }
    QPushButton* GetAddCalculationButton() const { return m_addCalculation; }
    QPushButton* GetAddVectorButton() const { return m_addVector; }
    QCheckBox* GetShowVectorLinesBox() const { return m_showLines; }
    Object3DPositionHelper* GetPositionWindow() const { return m_position; }

    // The calculation a row of the tree stands for; null for object rows and other rows.
    static int RowCalculation(const QTreeWidgetItem* item);

public slots:
    void visibilityChangedSlot(bool visible) override;
    void Rotate(float x, float y, float z);
    void Translate(float x, float y, float z);
    void TreeItemChanged(QTreeWidgetItem* item, int column);
    void TreeItemClicked(QTreeWidgetItem* item, int column);
    void TreeItemCollapsed(QTreeWidgetItem* item);
    void TreeItemExpanded(QTreeWidgetItem* item);
    void CustomListContextMenuRequestedSlot(QPoint pos);
    void ChangeCalculationNameActionTriggered();
    void RemoveCalculationActionTriggered();
    void ChangeVectorForceActionTriggered();
    void AlignViewToPlaneActionTriggered();
    void AddNewVectorActionTriggered();
    void AddNewCalculationActionTriggered();
    void MakeCalculationCopyActionTriggered();
    void ShowVectorCoordinatesActionTriggered();
    void ShowVectorLinesStateChanged(int state);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The tree's header in red made readable on the skin's header ground.
    void ColourTreeHeader();
    void RowClicked(bool calculation, const QVariant& value);
    void RowBoxToggled(bool calculation, int value);
    Geometry::Geometry* Scene() const;
    void Refresh() const;
    void Repaint() const;
    void SetExpandedFlag(QTreeWidgetItem* item, bool expanded);
    // The object of the current row, when that is an object row whose object exists.
    Geometry::GeometryObject* CurrentObject() const;
    // The selected vector or point of application; null for anything else.
    Geometry::GeometryObject* SelectedForceObject() const;
    void AddCoupleRows(QTreeWidgetItem* row, Math::GavartVectors& calculation);
    void ShowPositionWindowFor(const Geometry::GeometryObject* object);

    Object3DPositionHelper* m_position;
    bool m_updating = false;
    QCheckBox* m_showLines;
    QTreeWidget* m_tree;
    QPushButton* m_addCalculation;
    QPushButton* m_addVector;
    // Borrowed from the objects tab, which acts on the scene's selected object; null without one.
    QAction* m_changeObjectName = nullptr;
    QAction* m_changeObjectColor = nullptr;
    QAction* m_removeObject = nullptr;
    QAction* m_changeVectorForce;
    QAction* m_alignViewToPlane;
    QAction* m_changeCalculationName;
    QAction* m_removeCalculation;
    QAction* m_makeCalculationCopy;
    QAction* m_showVectorCoordinates;
};

} // namespace Zelk::Components
