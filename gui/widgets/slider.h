#pragma once

// The labelled integer slider of the newer tool windows: a title, texts for
// both ends, a fading slider and optionally a spin box with a unit. Slider and
// spin box stay in step without echoing; a user's change is reported once by
// SigValueChanged and closed by SigControlFinished; setters are silent unless
// asked otherwise.

#include <QAbstractSlider>
#include <QColor>
#include <QString>
#include <QWidget>

namespace GUI {

class COpacityLabel;
class COpacitySlider;
class CSpinBoxExt;

class CSlider : public QWidget
{
    Q_OBJECT

public:
    // Range 0..100, no spin box.
    CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText);
    // With spin box and unit; a spin-box width above 0 fixes its width (scaled).
    CSlider(QWidget* parent, const QString& title, const QString& minText, const QString& maxText,
            const QString& unitText, int minimum, int maximum, int spinBoxWidth);
    ~CSlider() override;

    void SetValue(int value, bool silent);
    void SetValueRel(float fraction, bool silent);
    int GetValue() const { return m_iValue; }
    float GetValueRel() const;
    void SetDefaultValue(int value);
    void SetDefaultValueRel(float fraction);
    void SetReferenceValueRel(float fraction);
    void SetMarkChanged(bool mark);
    void SetMarkColor(const QColor& color);
    // True when marking is on and the value equals the reference value.
    bool IsUnchanged() const;
    void SetGrooveGradient(const QString& stops);
    // Report while the handle is dragged (off: once at the release).
    void SetTracking(bool tracking) { m_bTracking = tracking; }
    void TriggerAction(QAbstractSlider::SliderAction action);
    // Slider and spin box; the labels keep their state.
    void SetEnabled(bool enabled);
    // Only without a spin box; a composite with one stays opaque.
    void SetOpacity(float opacity);

    COpacitySlider* Slider() const { return m_pSlider; }
    CSpinBoxExt* SpinBox() const { return m_pSpinBox; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

protected:
    bool event(QEvent* event) override;

private slots:
    void SliderUpdated();
    void SpinBoxUpdated();

private:
    void Build(const QString& title, QString minText, QString maxText, const QString& unitText, int spinBoxWidth);
    bool ApplyValue(int value);
    // Reports V against the last report: SigValueChanged when they differ,
    // then SigControlFinished when one is owed.
    void ReportAndFinish(bool silent);

    int m_iMinimum;
    int m_iMaximum;
    int m_iValue;
    int m_iLastReported;
    bool m_bHasSpinBox;
    bool m_bTracking = false;
    bool m_bControlFinishedPending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pMinLabel = nullptr;
    COpacityLabel* m_pTitleLabel = nullptr;
    COpacityLabel* m_pMaxLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};

}  // namespace GUI
