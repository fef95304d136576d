#pragma once

// Least forms of the RAW development window and the RAW adjustment module;
// the full windows replace them here.

#include <QDialog>

class CShortcutReader;

class HDRRAWDevelopmentWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
};

class CRawModule : public QDialog
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    // Takes the module's keys from the reader's group "RawModule"; keeps no
    // reference to the reader.
    void SetShortcuts(CShortcutReader& reader);
};
