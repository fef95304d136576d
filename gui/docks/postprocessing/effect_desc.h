#pragma once

// The controls of one effect's page, by kind, in the order of the page's
// parameter elements. The page owns the controls; this table only refers to
// them. A hidden geometry parameter has null button entries, so entry n of
// every geometry list still belongs to geometry parameter n.

#include <QVector>

class HDRPositionPicker;
class HDRSlider;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;

struct SPPEffectDesc {
    SPPEffectDesc()
    {
        for (auto* list : {&m_aTextureButtons, &m_aGeometryEditButtons, &m_aGeometryCopyButtons,
                           &m_aGeometryPasteButtons, &m_aGeometryClearButtons})
            list->reserve(256);
        for (auto* list : {&m_aPositionPickers, &m_aLinePickers, &m_aColorPickers, &m_aSplinePickers,
                           &m_aGeometryPickers})
            list->reserve(256);
        m_aComboBoxes.reserve(256);
        m_aOpacitySpinBoxes.reserve(256);
        m_aSliders.reserve(256);
    }

    QVector<QComboBox*> m_aComboBoxes;
    QVector<QDoubleSpinBox*> m_aOpacitySpinBoxes;
    QVector<HDRSlider*> m_aSliders;
    QVector<QPushButton*> m_aTextureButtons;
    QVector<HDRPositionPicker*> m_aPositionPickers;
    QVector<HDRPositionPicker*> m_aLinePickers;
    QVector<HDRPositionPicker*> m_aColorPickers;
    QVector<HDRPositionPicker*> m_aSplinePickers;
    QVector<HDRPositionPicker*> m_aGeometryPickers;
    QVector<QPushButton*> m_aGeometryEditButtons;
    QVector<QPushButton*> m_aGeometryCopyButtons;
    QVector<QPushButton*> m_aGeometryPasteButtons;
    QVector<QPushButton*> m_aGeometryClearButtons;
};
