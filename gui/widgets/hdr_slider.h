#pragma once

// The labelled numeric control of nearly every effect parameter and setting:
// an upper row with the end texts, title, spin box and unit, and a thin
// slider below. The value lives in control units; the spin box shows whole
// spin-box units of m_iDivisor control units each. Every programmatic setter
// is silent; only user actions on the inner slider or the spin box report,
// through valueUpdated (a new value), controlUpdated (a tracked drag step)
// and controlFinished (the action ended).

#include <QAbstractSlider>
#include <QSlider>
#include <QString>

class QLabel;
class QSpacerItem;

namespace GUI {
class CSpinBox;
}

// The inner slider: a groove click jumps to the released position, keys act
// at most once per key interval, and the wheel needs keyboard focus.
class _QSlider : public QSlider
{
    Q_OBJECT

public:
    explicit _QSlider(QWidget* parent);

    // Owners may lengthen it for sliders with few, coarse steps.
    double m_dKeyInterval = 100.0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double m_dLastKeyStamp = 0.0;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    // Minimum and maximum are in spin-box units. A single step of 5 means
    // "automatic by the range"; a quantisation of 0 counts as 1; stops of one
    // character mean "no gradient".
    HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
              const QString& unit, int minimum, int maximum, int singleStep, unsigned quantisation,
              bool updateWhileDragging, const QString& gradientStops, bool centred, int divisor);
    HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
              const QString& unit, int minimum, int maximum, bool centred);
    // Percent: 0..100 with the unit "%".
    HDRSlider(QWidget* parent, const QString& title, const QString& leftText, const QString& rightText,
              bool centred);
    // End texts only: 0..100, title, spin box and unit hidden.
    HDRSlider(QWidget* parent, const QString& leftText, const QString& rightText);

    void setValueSilent(int value);
    void setDefaultValue(int value);
    void setRelativeDefaultValue(float x);
    void setRelativeDefaultValueRounded(float x);
    float getRelativeDefaultValue() const;
    // Silent; the next user action is reported even if it ends on the default.
    void resetToDefault();
    // Not clamped; 0 for an empty range.
    float getRelativeValue() const;
    float getRelativeValueClamped() const;
    void setRelativeValue(float x);
    // As setRelativeValue, and the value counts as reported.
    void initRelativeValue(float x);
    void setRelativeValueRounded(float x);
    void setEnabledSilent(bool enabled);
    // How long a held key waits before the inner slider takes the next press.
    void setKeyInterval(double ms);
    void setGrooveGradient(const QString& stops);
    void setSpinBoxVisible(bool visible);
    void setTitle(const QString& title);
    QString getTitle() const { return m_strTitle; }
    QString getUnit() const { return m_strUnit; }
    // Sizes in pixels; 0 or less keeps a size. Only before the first show.
    void setFontSizes(int title, int unit, int left, int right);

    bool m_bUpdateWhileDragging = false;
    bool m_bDoubleClickDefault = true;
    bool m_bIsRadius = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated(int spinValue);
    void sliderUpdated();
    void sliderClicked();

private slots:
    // Forward to the bases only; they keep the bases' non-silent setters out
    // of reach of connections.
    void setValue(int value);
    void setEnabled(bool enabled);
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build(const QString& title, const QString& leftText, const QString& rightText, const QString& unit,
               int minimum, int maximum, int singleStep, unsigned quantisation, bool updateWhileDragging,
               const QString& gradientStops, bool centred, int divisor, bool titleShown);
    int quantised(int value) const;
    int toSpinUnits(int value) const;
    void applyFontSizes();
    void updateEnabledLook();
    void adaptRadius();

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bFontsApplied = false;
    double m_dLastPressStamp = 0.0;
    int m_iDefault = 0;
    unsigned m_uiQuantisation = 1;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_strTitle;
    QString m_strUnit;
    QSpacerItem* m_pSpacerBefore = nullptr;
    QSpacerItem* m_pSpacerAfter = nullptr;
    int m_iDeclaredMinimum = 0;
    int m_iDeclaredMaximum = 0;
    int m_iLastReported;
    int m_iDivisor = 1;
    int m_iTitleFontSize;
    int m_iUnitFontSize;
    int m_iLeftFontSize;
    int m_iRightFontSize;
};
