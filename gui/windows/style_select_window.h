#pragma once

// The free colour of the program's own theme: a field of muted hues fading
// towards grey downwards (a brighter variant with "helles Design"), a picker
// that a click or drag sets, a square previewing the colour under it, and
// the round-corner switch. "Übernehmen" makes the choice the applied result
// the main window reads; "Verwerfen" and the title bar leave it.

#include "gui/widgets/info_dialog.h"

#include <QLabel>

class QCheckBox;
class QPushButton;

class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRStyleColorLabel(QWidget* parent);

signals:
    // The pointer as fractions of the label's size, each within 0.001..0.999.
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ReportPosition(QMouseEvent* event);
};

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRStyleSelectWindow(QWidget* parent);
    ~HDRStyleSelectWindow() override;

    // The colour 0xRRGGBB and round-corner flag the window opens with; both
    // the applied result and the working values.
    void SetStyle(int color, bool rounded);
    // Draws the field with the picker at (x, y), takes the colour there and
    // shows it in the preview.
    void UpdateColor(float x, float y);

    int GetAppliedColor() const { return m_iAppliedColor; }
    bool GetAppliedBorder() const { return m_bAppliedBorder; }
    int GetSelectedColor() const { return m_iSelectedColor; }
    float PickerX() const { return m_fPickerX; }
    float PickerY() const { return m_fPickerY; }
    HDRStyleColorLabel* ColorField() const { return m_pColorLabel; }
    HDRStyleColorLabel* Preview() const { return m_pPreviewLabel; }
    QCheckBox* RoundCheckBox() const { return m_pBorderCheckBox; }
    QCheckBox* BrightCheckBox() const { return m_pBrightCheckBox; }
    QPushButton* DiscardButton() const { return m_pDiscardButton; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_iAppliedColor = 0;
    bool m_bAppliedBorder = false;
    int m_iSelectedColor = 0;
    bool m_bSelectedBorder = false;
    float m_fPickerX = 0.5f;
    float m_fPickerY = 0.5f;
    HDRStyleColorLabel* m_pColorLabel;
    HDRStyleColorLabel* m_pPreviewLabel;
    QCheckBox* m_pBorderCheckBox;
    QCheckBox* m_pBrightCheckBox;
    QPushButton* m_pDiscardButton;
    QPushButton* m_pConfirmButton;
};
