#pragma once

// Thumbnail buttons of the selective painter: a picture, a texture-store
// slot or an empty checkerboard as the icon; the texture thumbnails of the
// selector add small overlay buttons (open, load, save, delete, close).

#include "engine/helper/image_ref.h"
#include "gui/widgets/opacity_widgets.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <array>

struct SSePa_ThumbnailDescription {
    bool bSelected = false;
    bool bExists = false;
    int iSlot = -1;
    Helper::SImageRef imageRef;

    void Reset() { *this = SSePa_ThumbnailDescription(); }
};

class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT

public:
    enum EIcon { eICON_NONE_DRAWN = 0, eICON_EMPTY = 1, eICON_PLACEHOLDER = 2, eICON_IMAGE = 3, eICON_TEXTURE = 4 };

    CSePa_Thumbnail(QWidget* parent, bool bPlaceholder);

    void Clear();
    void SetImage(const SSePa_ThumbnailDescription& rDesc);
    void SetTexture(const SSePa_ThumbnailDescription& rDesc);
    void UpdateIcon();
    // Draws the icon again at the next update.
    void ForceIcon(int iWanted)
    {
        m_iWantedIcon = iWanted;
        m_iCurrentIcon = eICON_NONE_DRAWN;
    }

    const SSePa_ThumbnailDescription& GetDescription() const { return m_Description; }
    void SetDescription(const SSePa_ThumbnailDescription& rDesc) { m_Description = rDesc; }
    int GetCurrentIcon() const { return m_iCurrentIcon; }

protected:
    SSePa_ThumbnailDescription m_Description;
    bool m_bPlaceholder = false;
    int m_iCurrentIcon = eICON_NONE_DRAWN;
    int m_iWantedIcon = eICON_EMPTY;
};

// A button area drawn on its host; it can appear after a short delay.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT

public:
    CSePa_ThumbnailButton(QWidget* pHost, bool bDelayed, const QString& strToolTip, const QString& strGlyph);

    void Show();
    void Hide();
    void UpdateHover(const QPoint& pntHost);
    void Paint(QPainter& painter) const;
    void SetRect(const QRect& rect) { m_Rect = rect; }
    bool IsVisible() const { return m_bVisible; }
    bool IsTimerActive() const { return m_ShowTimer.isActive(); }
    const QRect& GetRect() const { return m_Rect; }
    // A press inside a visible button: emits SigPressed and reports true.
    bool Press(const QPoint& pntHost);

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    QWidget* m_pHost = nullptr;
    bool m_bDelayed = false;
    bool m_bArmed = true;
    bool m_bVisible = false;
    bool m_bToolTipShown = false;
    QString m_strToolTip;
    QRect m_Rect;
    int m_iHover = 0;
    QTimer m_ShowTimer;
    QString m_strGlyph;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT

public:
    static constexpr int kButtons = 5;

    explicit CSePa_TextureThumbnail(QWidget* parent);

    CSePa_ThumbnailButton* GetButton(int i) const { return m_pButtons[i]; }

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void PlaceButtons();

    std::array<CSePa_ThumbnailButton*, kButtons> m_pButtons{};
};
