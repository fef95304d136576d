#pragma once

// The carousel of recently used images and projects: the current entry in
// the middle, its neighbours smaller, fainter and higher up to both sides,
// each with a faint mirror image; the entry under the cursor is shown opaque
// with its name, size, camera data and date. Entries are the INI files of the
// history folder with a PNG thumbnail beside each; a double click chooses one
// (GetSelected) and closes the view.

#include "gui/widgets/info_dialog.h"

#include <QImage>
#include <QLabel>
#include <QStringList>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

// The surface over the picture that reports the mouse.
class HDRHistoryMouseLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRHistoryMouseLabel(QWidget* parent);
    int CursorX() const { return m_iX; }
    int CursorY() const { return m_iY; }
    void SetCursorPos(int x, int y)
    {
        m_iX = x;
        m_iY = y;
    }

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void doubleClick();
    void wheelZoom(qint32 iDelta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_iX = -100000;
    int m_iY = -100000;
    QPoint m_LastDrag;
};

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT

public:
    static const int kThumbnailSlots = 500;

    // Reads the entry files of the history folder.
    HDRHistoryView(QWidget* parent, int viewWidth = 1280, int viewHeight = 600);

    // The entry files of a folder: names holding "hist" and ending ".ini", in
    // name order, split into image and project entries by ProjectPath.
    static void CollectEntries(const QString& folder, QStringList& images, QStringList& projects);
    // The thumbnail beside an entry file: "hist" and ".ini" replaced in the
    // file name only.
    static QString ThumbnailPath(const QString& entry);
    // The name shown for an entry, shortened to fit a picture width.
    static QString EntryName(const QString& entry, int viewWidth);

    const QString& GetSelected() const { return m_strSelected; }
    const QString& GetHovered() const { return m_strHovered; }
    const QStringList& ImageEntries() const { return m_lImageEntries; }
    const QStringList& ProjectEntries() const { return m_lProjectEntries; }
    float Position(int list) const { return m_fPosition[list]; }
    float Target(int list) const { return m_fTarget[list]; }
    void SetTarget(int list, float target) { m_fTarget[list] = target; }
    float MaxIndex(int list) const { return m_fMaxIndex[list]; }
    const QImage& Picture() const { return m_Picture; }
    QPushButton* ImageButton() const { return m_pImageButton; }
    QPushButton* ProjectButton() const { return m_pProjectButton; }
    QPushButton* AutoPlayButton() const { return m_pAutoPlayButton; }
    QComboBox* DaysBackComboBox() const { return m_pDaysBackComboBox; }
    QLineEdit* SearchLineEdit() const { return m_pSearchLineEdit; }
    HDRHistoryMouseLabel* MouseLabel() const { return m_pMouseLabel; }
    // The cache slot of a thumbnail, loading it when no slot holds it.
    int ThumbnailSlot(const QString& path);
    void ClearThumbnailCache();

public slots:
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void done(int r) override;

private slots:
    void filterEntryLists();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int Active() const;
    void ClampTargets();
    void DrawInformation(QPainter& painter, const QString& entry, int index, int count);

    QPushButton* m_pImageButton = nullptr;
    QPushButton* m_pProjectButton = nullptr;
    QPushButton* m_pAutoPlayButton = nullptr;
    QComboBox* m_pDaysBackComboBox = nullptr;
    QLineEdit* m_pSearchLineEdit = nullptr;
    QLabel* m_pViewLabel = nullptr;
    HDRHistoryMouseLabel* m_pMouseLabel = nullptr;
    QTimer* m_pTimer = nullptr;
    QStringList m_lAllImageEntries;
    QStringList m_lAllProjectEntries;
    QStringList m_lImageEntries;
    QStringList m_lProjectEntries;
    std::array<QImage, kThumbnailSlots> m_aThumbnails;
    std::array<QString, kThumbnailSlots> m_astrThumbnailPaths;
    int m_iNextThumbnail = 0;
    QString m_strHovered;
    QString m_strSelected;
    QString m_strShownName;
    float m_fTextFade = 0.0f;
    float m_fAutoPlayPhase = 0.0f;
    int m_iViewWidth;
    int m_iViewHeight;
    float m_fPosition[2] = {-1.0f, -1.0f};
    float m_fMaxIndex[2] = {-1.0f, -1.0f};
    float m_fTarget[2] = {0.0f, 0.0f};
    int m_iBarLeft = 0;
    int m_iBarTop = 0;
    int m_iBarRight = 0;
    int m_iBarBottom = 0;
    float m_fFrameInterval = 30.0f;
    float m_fLastFrameMs = 0.0f;
    QImage m_Picture;
};
