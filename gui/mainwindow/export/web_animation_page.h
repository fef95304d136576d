#pragma once

// The before/after wipe of the web animation and the animation movie, and
// the page that plays the frames in a loop. No widget is read here.

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

inline constexpr int kWebAnimationFrames = 14;
inline constexpr int kWebAnimationDelayMs = 1000;

// The frame size of a w x h picture: landscape frames at most 1,280 wide,
// portrait frames at most 1,024 high.
QSize WebAnimationFrameSize(int width, int height);

// The first column taken from the right-hand picture in frame k.
int WebAnimationSplitColumn(int k, int width);

// Frame k of the wipe between the series picture and the result (both w x h
// 16-bit RGB) into frame.
void ComposeWebAnimationFrame(int k, const uint16_t* series, const uint16_t* result, int width, int height,
                              uint16_t* frame);

// "title - author", either alone when the other is empty.
QString WebAnimationCaption(const QString& title, const QString& author);

// HTML text that reads the same in any 8-bit encoding: markup characters
// escaped, every character outside ASCII as a numeric character reference.
QString WebAnimationHtmlText(const QString& text);

struct SWebAnimationPage {
    QString pageTitle;  // product, edition and version
    QString title;
    QString author;
    QString dateText;
    QString timeText;
    QString createdWith;  // "Erstellt mit", translated
    QString homepage;     // address without scheme
};

// The page's lines without line ends: 84, or 83 without a heading.
QStringList WebAnimationPageLines(const SWebAnimationPage& page);
