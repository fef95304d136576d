#pragma once

// A colour shown as three number boxes (red/green/blue or hue/saturation/
// lightness) and/or a colour swatch. Setting the colour is silent; an edit of
// a box reports SigValueChanged. A disabled element shows a black swatch.

#include <QColor>
#include <QLabel>
#include <QWidget>

class QHBoxLayout;
class QPixmap;

namespace GUI {

class CSpinBoxExt;

class CColorElement : public QWidget
{
    Q_OBJECT

public:
    enum EColorMode {
        eCM_RGB = 0,
        eCM_HSL = 1,
        eCM_SWATCH = 2,
    };

    // The swatch, themed at every show.
    class CNestedColorFieldLabel : public QLabel
    {
    public:
        explicit CNestedColorFieldLabel(QWidget* parent);

    protected:
        void showEvent(QShowEvent* event) override;
    };

    // With bSwatch a square swatch of ScaledSize(20, 1), else none.
    CColorElement(int iMode, bool bSwatch, QWidget* parent);
    // A swatch of this size; 0 x 0 for none.
    CColorElement(int iMode, const QSize& swatchSize, QWidget* parent);
    ~CColorElement() override;

    QColor GetColor() const { return m_Color; }
    // Silent; the second argument is kept for callers and ignored.
    void SetColor(const QColor& colour, bool);
    void SetReadOnly(bool readOnly);
    void SetEnabled(bool enabled);
    void UpdateComponents();

    CSpinBoxExt* ComponentBox(int i) const { return m_pBoxes[i]; }
    CNestedColorFieldLabel* Swatch() const { return m_pSwatch; }

signals:
    void SigValueChanged();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnComponentChanged();

private:
    void Init(int iMode, const QSize& swatchSize);
    void CreateSpinBoxes(const int (&maxima)[3], const QString (&borderRules)[3]);
    void CreateRgbSpinBoxes();
    void CreateHslSpinBoxes();
    void CreateSwatch(QHBoxLayout* layout, const QSize& size);
    void FillSwatch();
    bool HasAllBoxes() const { return m_pBoxes[0] && m_pBoxes[1] && m_pBoxes[2]; }

    int m_iMode = eCM_RGB;
    QColor m_Color = QColor(0, 0, 0);
    CSpinBoxExt* m_pBoxes[3] = {nullptr, nullptr, nullptr};
    CNestedColorFieldLabel* m_pSwatch = nullptr;
    QPixmap* m_pSwatchPixmap = nullptr;
};

}  // namespace GUI
