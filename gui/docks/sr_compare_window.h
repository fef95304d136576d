#pragma once

// Least form of the super-resolution compare window; the full window
// replaces it here.

#include <QDialog>

class CShortcutReader;

class CSRCompareWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent);
    // Takes the window's keys from the reader's group "SRCompareWindow";
    // keeps no reference to the reader.
    void SetShortcuts(CShortcutReader& reader);
};
