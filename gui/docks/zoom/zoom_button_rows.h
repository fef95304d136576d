#pragma once

// Rows of flat, checkable push buttons that the zoom panel keeps as value
// stores. There is no button group: a row's slot keeps the row exclusive by
// the sender, and a getter reads the row in a fixed order, the last checked
// button winning.

#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <span>

class QBoxLayout;
class QComboBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace ZoomRows {

using Row = std::span<QPushButton* const>;

// A flat, checkable push button of a fixed height.
QPushButton* CreateButton(QWidget* parent, const QString& text, int height, bool checked);

// Creates one button per text into `buttons` (in order), adds them to the
// line, checks the button at `checked` (none for -1) and connects every
// clicked() to the slot.
template <typename Receiver>
void FillLine(QBoxLayout* line, QWidget* parent, std::span<QPushButton*> buttons, const QStringList& texts,
              int checked, int height, Receiver* receiver, void (Receiver::*slot)());

// A caption label, then a line of buttons below it, appended to the layout.
template <typename Receiver>
QLabel* AddRow(QVBoxLayout* layout, QWidget* parent, const QString& caption, std::span<QPushButton*> buttons,
               const QStringList& texts, int checked, int height, Receiver* receiver, void (Receiver::*slot)());

// The flat "SR_Defaults" button of a section heading, disabled.
QPushButton* CreateDefaultButton(QWidget* parent, const QString& tooltip);

// Combo entries with their item data; a null caption is a separator.
// Captions are translated in the dock's context.
struct SComboEntry {
    const char* pCaption;
    int iData;
};
void AddComboEntries(QComboBox* combo, std::span<const SComboEntry> entries);

// Checks exactly the sender; a click that unchecked it is undone.
void CheckOnly(Row buttons, const QObject* sender);
// Checks exactly the button at index (none when out of range).
void CheckIndex(Row buttons, int index);
void SetVisible(Row buttons, bool visible);

// The value of the last checked button, or the fallback when none is checked.
template <typename T>
T LastChecked(Row buttons, std::span<const T> values, T fallback)
{
    T result = fallback;
    for (size_t i = 0; i < buttons.size() && i < values.size(); ++i)
        if (buttons[i]->isChecked())
            result = values[i];
    return result;
}

// The sum of the values of the checked buttons.
int CheckedSum(Row buttons, std::span<const int> values);

// Internal: the line filler without the connection.
void FillButtons(QBoxLayout* line, QWidget* parent, std::span<QPushButton*> buttons, const QStringList& texts,
                 int checked, int height);
QLabel* AddCaption(QVBoxLayout* layout, QWidget* parent, const QString& caption);
void AddLine(QVBoxLayout* layout, QBoxLayout* line);
QBoxLayout* NewLine();

template <typename Receiver>
void FillLine(QBoxLayout* line, QWidget* parent, std::span<QPushButton*> buttons, const QStringList& texts,
              int checked, int height, Receiver* receiver, void (Receiver::*slot)())
{
    FillButtons(line, parent, buttons, texts, checked, height);
    for (QPushButton* button : buttons)
        QObject::connect(button, &QPushButton::clicked, receiver, slot);
}

template <typename Receiver>
QLabel* AddRow(QVBoxLayout* layout, QWidget* parent, const QString& caption, std::span<QPushButton*> buttons,
               const QStringList& texts, int checked, int height, Receiver* receiver, void (Receiver::*slot)())
{
    QLabel* label = AddCaption(layout, parent, caption);
    QBoxLayout* line = NewLine();
    AddLine(layout, line);
    FillLine(line, parent, buttons, texts, checked, height, receiver, slot);
    return label;
}

}  // namespace ZoomRows
