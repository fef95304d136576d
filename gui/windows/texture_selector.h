#pragma once

// The modal texture chooser of the effects' texture sliders: the textures of
// the slider's range as a grid of thumbnail buttons (at most 50), the
// current one framed; a click returns its index at once.

#include "engine/helper/growing_buffer.h"

#include <QDialog>

class QAbstractSlider;
class QButtonGroup;
class QPushButton;

struct STextureGridLayout {
    int iColumns = 0;
    int iRows = 0;
    int iThumbnailSize = 0;
    int iMargin = 0;
};

class CTextureSelector : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kLayoutCount = 17;
    static constexpr int kButtonRows = 5;
    static constexpr int kButtonColumns = 10;
    static constexpr int kButtonCount = kButtonRows * kButtonColumns;

    explicit CTextureSelector(QWidget* parent);

    // The texture index to use for the slider: the clicked one, or the
    // slider's value when the dialog was closed without a click or cannot be
    // shown for the slider's range (a negative bound or value, no textures).
    int Select(const QAbstractSlider* slider);

    int LayoutIndex() const { return m_iLayoutIndex; }
    const STextureGridLayout& Layout(int index) const { return m_aLayouts[index]; }
    QPushButton* Button(int index) const { return m_apButtons[index]; }
    QButtonGroup* ButtonGroup() const { return m_pButtonGroup; }

public slots:
    void OnTextureSelected(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ComputeLayouts();
    void ClearGrid();
    void FillGrid();
    void DrawSelectionFrame(QImage& image, int size) const;

    Helper::CGrowingBuffer<unsigned int> m_ThumbnailBuffer;
    int m_iAvailableWidth = 0;
    int m_iAvailableHeight = 0;
    int m_iRangeMin = -1;
    int m_iRangeMax = -1;
    int m_iCount = 0;
    int m_iSelection = -1;
    int m_iLayoutIndex = 0;
    STextureGridLayout m_aLayouts[kLayoutCount];
    QPushButton* m_apButtons[kButtonCount] = {};
    QButtonGroup* m_pButtonGroup = nullptr;
};
