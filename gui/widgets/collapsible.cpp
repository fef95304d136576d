/*
 * Folds a group box by hiding its registered widgets and zeroing the margins of its registered
 * layouts, while the header row stays. A click on the header runs through collapseClicked to
 * setExpanded, which also swaps the arrow, changes the box's own margins and emits collapse().
 * setCollapsible uses the same route to open the box and to bring back its earlier state.
 */
#include "gui/widgets/collapsible.h"

#include "engine/settings.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/screen_scaling.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kArrowExtent = 16;
const QMargins kExpandedMargins(11, 2, 11, 11);
const QMargins kCollapsedMargins(11, 2, 11, 2);

int headlineWidth()
{
    // With a step of 100 this gives 200 + 900 / 10 = 290. The multiplication has to come first, as
    // 9 / 10 alone is 0 in integers.
    return 200 + ScreenSizeStep() * 9 / 10;
}

}  // namespace

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit clicked();
}

// Both labels take m_pHeader as their parent, so the header must stay declared before them in the
// class: members are initialised in the order of declaration.
HDRCollapsible::HDRCollapsible(QWidget* parent)
    : QGroupBox(parent), m_pMainLayout(new QVBoxLayout(this)), m_pHeader(new HDRCollapsibleHeader(this)),
      m_pHeadline(new QLabel(m_pHeader)), m_pArrow(new QLabel(m_pHeader))
{
    m_RegisteredWidgets.reserve(256);
    m_RegisteredLayouts.reserve(256);
    m_SavedMargins.reserve(256);

    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(kExpandedMargins);

    auto* headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addWidget(m_pHeader, 0);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrow->setFixedSize(22, 22);
    m_pArrow->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrow);
    updateArrow();

    m_pHeadline->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pHeadline->setFixedWidth(headlineWidth());
    headerLayout->addWidget(m_pHeadline);
    applyHeadlineStyle("STYLE_TEXTCOLOR-4");
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::addWidget(QWidget* widget, bool addToLayout, bool registerIt)
{
    if (addToLayout)
        m_pMainLayout->addWidget(widget, 0);
    if (registerIt)
        m_RegisteredWidgets.append(widget);
}

void HDRCollapsible::registerWidget(QWidget* widget)
{
    m_RegisteredWidgets.append(widget);
}

void HDRCollapsible::addLayout(QLayout* layout, bool registerIt)
{
    m_pMainLayout->addLayout(layout, 0);
    if (registerIt) {
        // Both lists grow together, so index i in setExpanded means the same layout in each.
        m_RegisteredLayouts.append(layout);
        m_SavedMargins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::setExpanded(bool expand)
{
    if (!m_bCollapsible)
        return;
    // Expanding shows every registered widget, including one its owner had hidden in the meantime.
    for (QWidget* widget : std::as_const(m_RegisteredWidgets))
        widget->setVisible(expand);
    for (qsizetype i = 0; i < m_RegisteredLayouts.size(); ++i)
        m_RegisteredLayouts[i]->setContentsMargins(expand ? m_SavedMargins[i] : QMargins());
    m_bExpanded = expand;
    updateArrow();
    m_pMainLayout->setContentsMargins(expand ? kExpandedMargins : kCollapsedMargins);
    emit collapse();
}

void HDRCollapsible::setHeadline(const QString& headline)
{
    m_pHeadline->setText(headline);
}

void HDRCollapsible::setChanged(bool changed)
{
    if (changed == m_bChanged)
        return;
    m_bChanged = changed;
    updateArrow();
}

void HDRCollapsible::setCollapsible(bool collapsible)
{
    if (collapsible == m_bCollapsible)
        return;
    if (!collapsible) {
        applyHeadlineStyle("STYLE_TEXTCOLOR-1");
        // The order matters: the state is saved before setExpanded(true) overwrites it, and the
        // flag falls last because setExpanded returns at once while it is false. For the same
        // reason the other branch raises the flag first. A collapsed box thus saves false, opens,
        // and collapses again when collapsing is switched back on.
        m_bSavedExpanded = m_bExpanded;
        setExpanded(true);
        m_bCollapsible = false;
    } else {
        applyHeadlineStyle("STYLE_TEXTCOLOR-4");
        m_bCollapsible = true;
        setExpanded(m_bSavedExpanded);
    }
    m_pArrow->setVisible(m_bCollapsible);
}

void HDRCollapsible::moveToolTipToHeadline()
{
    // Copied before the box's own tip is cleared; a second call without a new tip would empty the
    // headline's tip.
    m_pHeadline->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapsible)
        setExpanded(!m_bExpanded);
}

void HDRCollapsible::updateArrow()
{
    // Two flags select one of four theme icons, for example CollapsableArrowUp_Changed for an open
    // box marked as changed.
    QString name = m_bExpanded ? "CollapsableArrowUp" : "CollapsableArrowDown";
    if (m_bChanged)
        name += "_Changed";
    m_pArrow->setPixmap(QIcon::fromTheme(name).pixmap(kArrowExtent, QIcon::Normal, QIcon::Off));
}

void HDRCollapsible::applyHeadlineStyle(const char* hoverColorToken)
{
    // The token is put in first, so that ExpandStyleTokens finds it in the complete rule, as in
    // "color: #STYLE_TEXTCOLOR-4".
    m_pHeadline->setStyleSheet(
        ExpandStyleTokens(QString("QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } "
                                  "QLabel:hover { color: #%1; }")
                              .arg(QLatin1String(hoverColorToken))));
}
