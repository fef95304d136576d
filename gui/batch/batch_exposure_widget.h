#pragma once

// One series of the batch window: a checkable group box (checked = the series
// is processed) with a row of thumbnails of its images and a preview of the
// processed result. It owns its series and the list of the series' files;
// its context menu and its hover preview work once the window has connected
// it. The widget only emits signals; the window changes the series list.

#include "model/image_load_entry.h"

#include "gui/docks/exposure/exposure_label.h"

#include <QGroupBox>
#include <QRect>
#include <QVector>

class CExposure;
class CExposureBatch;
class CExposureSeries;
class QAction;
class QMenu;

// A thumbnail that draws its pixmap fitted into its size less 2 pixels,
// centred, unsmoothed; nothing without a pixmap.
class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT

public:
    explicit _HDRExposureLabel(QWidget* parent);
    // Where a pixmap of that size lands inside a label of that size.
    static QRect PixmapRect(QSize pixmap, QSize label);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT

public:
    using _HDRExposureLabel::_HDRExposureLabel;

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT

public:
    enum EAction { eOPEN, eDEACTIVATE, eREMOVE_SERIES, eNEW_SERIES, eCUT, ePASTE, eREMOVE_IMAGE, eACTION_COUNT };
    static constexpr int kThumbnailCount = 15;

    explicit HDRBatchExposureWidget(int browserMode);
    ~HDRBatchExposureWidget() override;

    // False when the series did not take it; the caller deletes it then.
    bool AddExposure(CExposureBatch* exposure);
    // The image the thumbnail shows, out of the series; null when deleted or
    // when the thumbnail shows none.
    CExposure* TakeExposure(HDRExposureLabel* label, bool deleteExposure);
    void RebuildThumbnails(bool force);
    void UpdateTitle();
    // GUI thread only: the pixmap goes onto the preview label here.
    void UpdatePreview(bool recompute);
    void CalcFusion();
    // The batch preset's chain over the series' result; false when it could
    // not run (no chain, no result, out of memory).
    bool ApplyPostProcessing();
    void RebuildFileList();
    VecSExp GetFileList() const { return m_vFileList; }
    void DeleteSeries();
    HDRExposureLabel* FindSenderLabel(QObject* sender) const;
    // Fills the menu as the context-menu event shows it; the image under the
    // menu is given (null: none). Also activates the series.
    void PrepareContextMenu(QMenu& menu, HDRExposureLabel* underMouse);

    QVector<_HDRExposureLabel*> m_vThumbnails;
    HDRPreviewLabel* m_pPreviewLabel = nullptr;
    CExposureSeries* m_pSeries = nullptr;
    VecSExp m_vFileList;
    QAction* m_pActions[eACTION_COUNT] = {};
    bool m_bConnected = false;
    HDRExposureLabel* m_pMenuLabel = nullptr;
    int m_iBrowserMode = 0;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel* pExposureLabel);
    void cutExposure(HDRExposureLabel* pExposureLabel);
    void pasteExposure();
    void removeExposure(HDRExposureLabel* pExposureLabel);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// Shared by the batch window and all its series widgets.
extern bool g_bBatchMenuOpen;
extern HDRBatchExposureWidget* g_pBatchCutSource;
extern HDRExposureLabel* g_pBatchCutLabel;
// The window's matching mode: 0 automatic, 1 one image per series.
extern int g_iBatchMatchMode;
