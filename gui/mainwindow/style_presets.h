#pragma once

// The theme choices of the view menu: the seven presets and the free colour
// theme, in the order of their actions. The record colour is what the style
// settings keep for a preset (and what the free colour dialog offers first);
// the colours a preset is drawn with come from the style tokens.

#include <QtGlobal>

struct SStylePreset {
    const char* caption;  // translation key of the action and the menu title
    const char* icon;
    int code;
    int recordColor;
};

inline constexpr int kFreeStyleCode = 99;

inline constexpr SStylePreset kStylePresets[] = {
    {QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 1"), "StyleSheet1", 0, 0x635F67},
    {QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 2"), "StyleSheet2", 1, 0x67675F},
    {QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 3"), "StyleSheet3", 2, 0x676767},
    {QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 4"), "StyleSheet4", 3, 0xBFBFBF},
    {QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 5"), "StyleSheet5", 4, 0x5F5F67},
    {QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 6"), "StyleSheet6", 5, 0x6F5F5F},
    {QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 7"), "StyleSheet7", 6, 0x6F675F},
};

inline constexpr SStylePreset kFreeStyle = {QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet free"), "StyleSheetFree",
                                            kFreeStyleCode, 0};

// Font-size actions "Fontsize 1".."Fontsize 5" set the index 0..4.
inline constexpr int kFontSizeCount = 5;
inline constexpr const char* kFontSizeCaptions[kFontSizeCount] = {
    QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 1"), QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 2"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 3"), QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 4"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 5")};
inline constexpr const char* kFontSizeIcons[kFontSizeCount] = {"FontSize1", "FontSize2", "FontSize3", "FontSize4",
                                                                "FontSize5"};
