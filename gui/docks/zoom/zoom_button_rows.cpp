/*
 * Builds rows of checkable buttons with their captions, and sets or reads the checked state of a
 * whole row. The header's templates let FillButtons create the buttons first and connect clicked()
 * afterwards. Because setChecked() does not emit clicked(), the check helpers can be called from a
 * row's own click slot without entering it again.
 */
#include "gui/docks/zoom/zoom_button_rows.h"

#include "engine/settings.h"
#include "gui/widgets/clickable_label.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace ZoomRows {

QPushButton* CreateButton(QWidget* parent, const QString& text, int height, bool checked)
{
    auto* button = new QPushButton(text, parent);
    button->setFixedHeight(height);
    // Must come before setChecked(), which QAbstractButton ignores on a button that is not
    // checkable.
    button->setCheckable(true);
    button->setChecked(checked);
    button->setFlat(true);
    return button;
}

QPushButton* CreateDefaultButton(QWidget* parent, const QString& tooltip)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(24, MP_UI_GetScreenWidth() >= 3840 ? 28 : 24);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme("SR_Defaults"));
    button->setToolTip(tooltip);
    button->setEnabled(false);
    return button;
}

// A separator takes an index of its own, so in a combo that was empty before, the combo index
// equals the entry index; code that selects by index has to count separators.
void AddComboEntries(QComboBox* combo, std::span<const SComboEntry> entries)
{
    for (const SComboEntry& entry : entries) {
        if (entry.pCaption)
            combo->addItem(QCoreApplication::translate("HDRZoomPanel", entry.pCaption), entry.iData);
        else
            combo->insertSeparator(combo->count());
    }
}

void FillButtons(QBoxLayout* line, QWidget* parent, std::span<QPushButton*> buttons, const QStringList& texts,
                 int checked, int height)
{
    // The span decides how many buttons are made. QStringList::value() returns an empty string
    // past its end, so a short text list gives blank buttons instead of an invalid access.
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = CreateButton(parent, texts.value(static_cast<qsizetype>(i)), height,
                                  static_cast<int>(i) == checked);
        line->addWidget(buttons[i]);
    }
}

QLabel* AddCaption(QVBoxLayout* layout, QWidget* parent, const QString& caption)
{
    auto* label = new _QLabel(parent);
    label->setText(caption);
    layout->addWidget(label);
    return label;
}

// The layout has no parent until AddLine() passes it to addLayout(), which takes ownership.
QBoxLayout* NewLine() { return new QHBoxLayout(); }

void AddLine(QVBoxLayout* layout, QBoxLayout* line) { layout->addLayout(line); }

// Compares pointers, so a null sender or one outside the row unchecks the whole row.
void CheckOnly(Row buttons, const QObject* sender)
{
    for (QPushButton* button : buttons)
        button->setChecked(button == sender);
}

void CheckIndex(Row buttons, int index)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(static_cast<int>(i) == index);
}

void SetVisible(Row buttons, bool visible)
{
    for (QPushButton* button : buttons)
        button->setVisible(visible);
}

// The shorter span limits the loop. With values 1, 2, 4 and the first and third buttons checked,
// the sum is 5.
int CheckedSum(Row buttons, std::span<const int> values)
{
    int sum = 0;
    for (size_t i = 0; i < buttons.size() && i < values.size(); ++i)
        if (buttons[i]->isChecked())
            sum += values[i];
    return sum;
}

}  // namespace ZoomRows
