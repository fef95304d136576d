#pragma once

// The variant browser: a modal window that shows up to 512 rendered variants
// of the current image in an animated grid the user can zoom and pan. The
// user marks variants for removal, compresses the grid, compares a variant
// with the reference (right button held) and chooses one by a double click or
// the select key. The caller fills it (SetVariantImage for each variant, then
// SetVariantCount and SetVariantNames), runs exec() and reads m_iChosenImage:
// -1 none chosen, -2 closed by a project reset, else the index.
//
// The frame is drawn on the engine's scratch buffer, so no engine work may
// run while the browser is shown.

#include "gui/widgets/info_dialog.h"

#include <QPoint>
#include <QScrollArea>
#include <QStringList>

#include <cstdint>
#include <functional>

class CShortcutReader;
class QLabel;
class QPushButton;
class QTimer;

// The browser's mouse surface: drag, wheel, double click and the right button
// that shows the reference variant.
class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent);

    QPoint m_CurrentPos{-1, -1};
    QPoint m_LastPos;
    QPoint m_PressPos;
    bool m_bLeftDrag = false;
    bool m_bRightButton = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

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
    // At most 512; the first count variants are shown, the rest are gone.
    void SetVariantCount(int count);
    void SetVariantNames(const QStringList& names);
    int VariantCount() const { return m_iVariantCount; }
    QStringList VariantNames() const { return m_VariantNames; }
    const uint8_t* VariantImage(int index) const;
    // Variants among the first count whose presence is above 0.5.
    int CountVisibleVariants() const;

    // Takes the browser's keys from the reader's group "HDRAlgorithmBrowser";
    // keeps no reference to the reader. Nothing without a reader.
    void CreateShortcuts(CShortcutReader* reader);
    // The project is reset while the browser is open: -2, and the dialog ends.
    void CancelForProjectReset();
    // What takes the open run's looks back (CVariantTrial sets it for the
    // time the browser is open; null clears it).
    void SetTakeBack(std::function<void()> takeBack) { m_TakeBack = std::move(takeBack); }
    // A later start while a run is open: the browser ends as after a project
    // reset and the run's looks are taken back, so that the start judges the
    // document as it was before the run. Nothing while no run is open.
    void TakeBackTrial();

    // The grid for v visible variants; a portrait first picture takes the
    // portrait table.
    static void GridForCount(int visible, bool portrait, int* columns, int* rows);
    // The timer interval in whole milliseconds for a measured mean frame time.
    static int TimerIntervalForFrameTime(float meanMs);

    // What a frame and the tests read.
    QSize ViewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    int Columns() const { return m_iColumns; }
    int Rows() const { return m_iRows; }
    float Presence(int index) const;
    int HoveredVariant() const { return m_iHoveredImage; }
    int TimerInterval() const;
    algorithmviewQScrollArea* ScrollArea() const { return m_pScrollArea; }
    QLabel* ViewLabel() const { return m_pViewLabel; }

    int m_iChosenImage = -1;
    // Drawn with the green dashed frame and shown in comparisons; the caller
    // sets it to the variant that matches the current setting.
    int m_iReferenceImage = 0;

public slots:
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct SVariant {
        const uint8_t* data = nullptr;
        int width = 0;
        int height = 0;
        float presence = 0.5f;
        float growth = 0.05f;
    };
    void moveTargetPan(float dx, float dy);

    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iColumns = 1;
    int m_iRows = 1;
    float m_fFrameInterval = 1.0f;
    int m_iVariantCount = 0;
    SVariant m_Variants[kMaxVariants];
    QStringList m_VariantNames;
    int m_iHoveredImage = -1;
    float m_fTargetZoom = 1.0f;
    float m_fTargetPanX = 0.5f;
    float m_fTargetPanY = 0.5f;
    float m_fZoom = 1.0f;
    float m_fPanX = 0.5f;
    float m_fPanY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMinPanX = 0.1f;
    float m_fMinPanY = 0.1f;
    QTimer* m_pTimer = nullptr;
    algorithmviewQScrollArea* m_pScrollArea = nullptr;
    QLabel* m_pViewLabel = nullptr;
    QLabel* m_pHintLabel = nullptr;
    QPushButton* m_pCompressButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    std::function<void()> m_TakeBack;
};
