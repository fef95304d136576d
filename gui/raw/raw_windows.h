#pragma once

// Least form of the RAW adjustment module; the full window replaces it here.

#include <QDialog>

class CShortcutReader;

class CRawModule : public QDialog
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    // Takes the module's keys from the reader's group "RawModule"; keeps no
    // reference to the reader.
    void SetShortcuts(CShortcutReader& reader);
};
