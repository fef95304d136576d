#pragma once

// Least forms of the editing tool windows: geometry painter, stencil painter
// and crop window. The full tools replace them here.

#include <QDialog>

class CShortcutReader;

class CGeometryPainter : public QDialog
{
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent);
    // Least form: the painter draws no view yet.
    void RefreshIfVisible() {}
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
};
