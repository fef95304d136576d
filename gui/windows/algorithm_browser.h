#pragma once

// The variant browser: a modal window that shows rendered variants of the
// current image side by side, with their names, and lets the user choose one
// by a double click. The caller fills it (SetVariantImage for each variant,
// then SetVariantCount and SetVariantNames), runs exec() and reads
// m_iChosenImage: -1 none chosen, -2 closed by a project reset, else the index.
//
// Least form: a plain grid of pictures. The animated, zoomable canvas with
// removal, compression and the reference comparison replaces it here; of the
// shortcuts only "select" acts yet.

#include "gui/widgets/info_dialog.h"

#include <QStringList>

#include <cstdint>

class CShortcutReader;
class QListWidget;
class QListWidgetItem;

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxVariants = 512;

    explicit HDRAlgorithmBrowser(QWidget* parent);

    // 8-bit RGB, rows of 3 x width bytes without gaps. The browser keeps the
    // pointer, not the pixels: they must live until the dialog has ended.
    // Indices outside 0..511 are ignored; null leaves the variant without a
    // picture (shown as a placeholder that cannot be chosen).
    void SetVariantImage(const uint8_t* data, int index, int width, int height);
    // At most 512.
    void SetVariantCount(int count);
    void SetVariantNames(const QStringList& names);
    int VariantCount() const { return m_iVariantCount; }
    QStringList VariantNames() const { return m_VariantNames; }
    const uint8_t* VariantImage(int index) const;

    // Takes the browser's keys from the reader's group "HDRAlgorithmBrowser";
    // keeps no reference to the reader.
    void CreateShortcuts(CShortcutReader& reader);
    // The project is reset while the browser is open: -2, and the dialog ends.
    void CancelForProjectReset();

    int m_iChosenImage = -1;
    // Drawn with a green caption; the caller sets it to the variant that
    // matches the current setting.
    int m_iReferenceImage = 0;

public slots:
    void exitClicked();
    void shortcutSelect();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct SVariant {
        const uint8_t* data = nullptr;
        int width = 0;
        int height = 0;
    };
    void fillGrid();
    void choose(QListWidgetItem* item);

    SVariant m_Variants[kMaxVariants];
    int m_iVariantCount = 0;
    QStringList m_VariantNames;
    QListWidget* m_pGrid = nullptr;
};
