/*
 * Holds one colour in m_Color and shows it in three number boxes, a swatch or both. SetColor
 * passes a new colour on to the boxes and the swatch without a signal. An edit goes the other way:
 * OnComponentChanged builds m_Color from the boxes, refills the swatch and emits SigValueChanged.
 * The mode and the swatch size decide in Init which parts exist, so the methods that use them
 * check for null first.
 */
#include "gui/widgets/colour_element.h"

#include "gui/mainwindow/main_window_instance.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/screen_scaling.h"
#include "gui/widgets/spin_boxes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>

#include <iostream>

namespace GUI {

namespace {

// Shared by all three boxes: no arrow buttons and a 2 px border, whose colour comes from the rule
// appended for each component.
const char* const kCommonBoxRule = "QSpinBox::up-button { width: 0px; height: 0px; }"
                                   "QSpinBox::down-button { width: 0px; height: 0px; }"
                                   "QSpinBox { border-style: solid; border-width: 2px; }";

QString solidBorderRule(QRgb rgb)
{
    // QColor ignores the alpha byte of a QRgb, so 0xBF2F2F without one still gives the opaque
    // "#bf2f2f".
    return QString("QSpinBox:enabled { border-color: %1; }").arg(QColor(rgb).name());
}

}  // namespace

CColorElement::CNestedColorFieldLabel::CNestedColorFieldLabel(QWidget* parent)
    : QLabel(parent)
{
}

void CColorElement::CNestedColorFieldLabel::showEvent(QShowEvent* event)
{
    setStyleSheet(ExpandStyleTokens("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"));
    QLabel::showEvent(event);
}

CColorElement::CColorElement(int iMode, bool bSwatch, QWidget* parent)
    : QWidget(parent)
{
    const int side = ScaledSize(20, 1);
    Init(iMode, bSwatch ? QSize(side, side) : QSize(0, 0));
}

CColorElement::CColorElement(int iMode, const QSize& swatchSize, QWidget* parent)
    : QWidget(parent)
{
    Init(iMode, swatchSize);
}

// A QPixmap is no QObject and has no parent to delete it, unlike the boxes and the label. Without
// a swatch the pointer is null and the delete does nothing.
CColorElement::~CColorElement() { delete m_pSwatchPixmap; }

void CColorElement::Init(int iMode, const QSize& swatchSize)
{
    m_iMode = iMode;
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_iMode == eCM_RGB) {
        CreateRgbSpinBoxes();
        UpdateComponents();
    } else if (m_iMode == eCM_HSL) {
        CreateHslSpinBoxes();
        UpdateComponents();
    }
    // isEmpty is true as soon as one side is 0 or less, so 0 x 0 means no swatch. The gap of 5 is
    // added only when boxes stand in front of it.
    if (!swatchSize.isEmpty()) {
        if (m_iMode == eCM_RGB || m_iMode == eCM_HSL)
            layout->addSpacing(5);
        CreateSwatch(layout, swatchSize);
        FillSwatch();
    }
}

// The array index is the component: 0 is red or hue, 1 green or saturation, 2 blue or lightness.
// UpdateComponents and OnComponentChanged rely on this order.
void CColorElement::CreateSpinBoxes(const int (&maxima)[3], const QString (&borderRules)[3])
{
    for (int i = 0; i < 3; ++i) {
        auto* box = new CSpinBoxExt(this, 0, maxima[i]);
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setAlignment(Qt::AlignRight);
        box->SetBaseStyleSheet(QString(kCommonBoxRule) + borderRules[i]);
        layout()->addWidget(box);
        connect(box, &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
        m_pBoxes[i] = box;
    }
}

void CColorElement::CreateRgbSpinBoxes()
{
    CreateSpinBoxes({255, 255, 255},
                    {solidBorderRule(0xBF2F2F), solidBorderRule(0x1F6F1F), solidBorderRule(0x3F3FDF)});
}

void CColorElement::CreateHslSpinBoxes()
{
    // Qt counts hue in degrees from 0 to 359, but saturation and lightness from 0 to 255.
    CreateSpinBoxes(
        {359, 255, 255},
        {"QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #2f2faf, "
         "stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }",
         "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, stop: 0.00 #3f3f3f, "
         "stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }",
         "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #3f3f3f, "
         "stop: 1.00 #bfbfbf); }"});
}

void CColorElement::CreateSwatch(QHBoxLayout* layout, const QSize& size)
{
    // The swatch is themed, so it waits for the main window.
    if (!MainWindowInstance())
        return;
    // One pixel is enough for a plain colour, because setScaledContents stretches it over the
    // whole label.
    m_pSwatchPixmap = new QPixmap(1, 1);
    m_pSwatch = new CNestedColorFieldLabel(this);
    m_pSwatch->setFixedSize(size);
    m_pSwatch->setScaledContents(true);
    layout->addWidget(m_pSwatch);
}

void CColorElement::FillSwatch()
{
    if (!m_pSwatch || !m_pSwatchPixmap)
        return;
    // Only the picture turns black while disabled; m_Color is kept and appears again on enabling.
    m_pSwatchPixmap->fill(isEnabled() ? m_Color : QColor(Qt::black));
    // The label keeps its own copy of the pixmap, so it has to be handed over after each fill.
    m_pSwatch->setPixmap(*m_pSwatchPixmap);
}

void CColorElement::SetColor(const QColor& colour, bool)
{
    // QColor also compares the colour model: after an edit in HSL mode, the same colour given as
    // RGB counts as different and is taken over.
    if (colour == m_Color)
        return;
    m_Color = colour;
    UpdateComponents();
    FillSwatch();
}

void CColorElement::SetReadOnly(bool readOnly)
{
    if ((m_iMode != eCM_RGB && m_iMode != eCM_HSL) || !HasAllBoxes())
        return;
    for (CSpinBoxExt* box : m_pBoxes)
        box->setReadOnly(readOnly);
}

void CColorElement::SetEnabled(bool enabled) { setEnabled(enabled); }

void CColorElement::UpdateComponents()
{
    if (!HasAllBoxes())
        return;
    if (m_iMode == eCM_RGB) {
        // The silent flag matters here: a signal after the first box would make OnComponentChanged
        // build m_Color from one new and two old values.
        m_pBoxes[0]->SetValue(m_Color.red(), true);
        m_pBoxes[1]->SetValue(m_Color.green(), true);
        m_pBoxes[2]->SetValue(m_Color.blue(), true);
    } else if (m_iMode == eCM_HSL) {
        // Hue and saturation of the HSV model, lightness of the HSL model; the
        // box clamps an achromatic colour's hue -1 to 0.
        m_pBoxes[0]->SetValue(m_Color.hue(), true);
        m_pBoxes[1]->SetValue(m_Color.saturation(), true);
        m_pBoxes[2]->SetValue(m_Color.lightness(), true);
    }
}

void CColorElement::OnComponentChanged()
{
    std::cout << "GUI::CColorElement::OnComponentChanged()" << std::endl;
    if (!HasAllBoxes())
        return;
    // The result is opaque, so an alpha value given to SetColor does not survive an edit.
    if (m_iMode == eCM_RGB)
        m_Color = QColor(m_pBoxes[0]->value(), m_pBoxes[1]->value(), m_pBoxes[2]->value(), 255);
    else if (m_iMode == eCM_HSL)
        m_Color = QColor::fromHsl(m_pBoxes[0]->value(), m_pBoxes[1]->value(), m_pBoxes[2]->value(), 255);
    else
        return;
    FillSwatch();
    emit SigValueChanged();
}

void CColorElement::changeEvent(QEvent* event)
{
    // Qt sends this event also when a parent is enabled or disabled, so the swatch follows both
    // that and SetEnabled.
    if (event->type() == QEvent::EnabledChange)
        FillSwatch();
    QWidget::changeEvent(event);
}

}  // namespace GUI
