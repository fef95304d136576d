#pragma once

// Least forms of the editing tool windows: geometry painter, stencil painter
// and crop window. The full tools replace them here. The crop record and the
// subtitle painter are real already: the result writers burn them in.

#include "gui/widgets/dialog.h"

#include <QDialog>
#include <QString>

class CShortcutReader;
class HDRPositionPicker;
class QPainter;

// The crop window's record: the rectangle as relative edges (0..1 of the
// width or height), the aspect it is held to and the caption burnt in.
struct SCropData {
    SCropData() { SetToDefaults(); }
    // No crop, the whole picture, free aspect, no caption, "Arial" at the
    // bottom, medium size, no background box.
    void SetToDefaults();

    bool bCrop;
    float fLeft;
    float fTop;
    float fRight;
    float fBottom;
    float fAspect;  // width / height; 0 or less is free
    QString strText;
    QString strFont;
    int iPosition;  // 1 bottom, 0 top
    int iSize;      // 0 small, 1 medium, 2 large
    bool bBackground;
};

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent);
    // Least form: the painter draws no view yet.
    void RefreshIfVisible() {}
    // Runs the painter modally on the picker's point groups under the title;
    // false without a picker or when the program closed it, else true.
    // Least form: the window only shows the title and an "OK" button.
    bool Show(HDRPositionPicker* picker, const QString& title);

private:
    HDRPositionPicker* m_pPicker = nullptr;
};

class CStencilPainter : public QDialog
{
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent);
};

class CCropWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CCropWindow(QWidget* parent);
    // Takes the selection-moving keys from the reader's group "CropWindow";
    // keeps no reference to the reader.
    void InitShortcuts(CShortcutReader& reader);
    // Least form: the window keeps no selection yet.
    void Reset(bool, bool) {}
    // Draws the caption in opaque white over the painter's whole device,
    // centred, a margin of a twentieth of the height from the bottom (or top)
    // edge; its point size follows the shorter side and the size value
    // (nothing drawn for a size outside 0..2). No background box here.
    static void PaintSubtitle(QPainter& painter, const SCropData& crop);
};
