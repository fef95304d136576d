#pragma once

// The colour module's smaller panels: the frame of the image view with its
// zoom buttons and source switch, the histogram with the colour under the
// mouse, and the page panel with the closing buttons.

#include "engine/helper/image_buffer.h"
#include "gui/widgets/panel_frames.h"

#include <QColor>
#include <QImage>
#include <QLabel>

class QPushButton;

namespace GUI {
class CColorElement;
}

namespace ColorModule {

class CColorModule;
class CImage;

class CImageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CImageControls(CColorModule* module, QWidget* parent);

    CImage* GetImage() const { return m_pImage; }
    QPushButton* ShowSourceButton() const { return m_pShowSourceButton; }

signals:
    void SigUpdate(uint);

public slots:
    void OnUpdate(uint uiUpdateFlags);

private slots:
    void OnShowSource(bool bState);

private:
    CImage* m_pImage = nullptr;
    QPushButton* m_pShowSourceButton = nullptr;
};

// The histogram picture of the adjusted image, at the label's own size.
class CHistogrammImage : public QLabel
{
    Q_OBJECT

public:
    explicit CHistogrammImage(QWidget* parent);

    // From the result buffer; false without one or when the renderer fails.
    // Throws Helper::CExceptionInvalidParameter for an empty label.
    bool Rebuild(const Helper::CRGB48Buffer& result);
    const QImage& GetPicture() const { return m_Picture; }

signals:
    void SigResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Helper::CARGB32Buffer m_Buffer;
    QImage m_Picture;
};

class CHistogrammControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CHistogrammControls(CColorModule* module, QWidget* parent);

    CHistogrammImage* GetHistogrammImage() const { return m_pHistogram; }
    GUI::CColorElement* ColorElement(int i) const { return m_pColorElements[i]; }
    void UpdateControls(uint uiUpdateFlags);

signals:
    void SigUpdate(uint);

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);

private:
    CColorModule* m_pModule;
    CHistogrammImage* m_pHistogram = nullptr;
    GUI::CColorElement* m_pColorElements[3] = {nullptr, nullptr, nullptr};
};

class CPageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    CPageControls(CColorModule* module, QWidget* parent);

    QPushButton* CloseButton() const { return m_pCloseButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }
    void UpdateControls();

signals:
    void SigUpdate(uint);

public slots:
    void OnUpdate(uint uiUpdateFlags);

private:
    CColorModule* m_pModule;
    QPushButton* m_pCloseButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
};

}  // namespace ColorModule
