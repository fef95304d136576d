/*
 * Turns metadata texts into display texts and numbers by cutting them at their separators. The
 * field helpers shorten the string they are given, so each caller must take its fields in the
 * order of the text, from the front for positions and from the back for dates. A part that is no
 * number reads as 0.
 */
#include "model/exif_values.h"

#include "engine/float_to_int.h"

#include <climits>
#include <cstdint>

namespace {

// Targets run from first to last in steps of step; window is the distance up to which a value is
// pulled to a target.
struct SSnapPass {
    int first;
    int last;
    int step;
    int window;
};

// Camera shutter steps: a value within the window of a step becomes that
// step. A later pass may move a value an earlier one has snapped.
constexpr SSnapPass kSnapPasses[] = {
    {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249},
};

// 47 becomes 45 in the first pass. 190 stays 190 in the second pass and becomes 200 in the third.
// 125 lies between the windows of 120 and 130 and is kept.
int snapToShutterStep(int value)
{
    for (const SSnapPass& pass : kSnapPasses)
        for (int target = pass.first; target <= pass.last; target += pass.step)
            if (value >= target - pass.window && value <= target + pass.window)
                value = target;
    return value;
}

// The text before `separator`, removed with it from the front of `text`; the
// whole text, left in place, when there is no separator.
QString takeField(QString& text, QChar separator)
{
    const int at = text.indexOf(separator);
    if (at < 0)
        return text;
    const QString field = text.left(at);
    text.remove(0, at + 1);
    return field;
}

// The text after the last ':' read as an integer; the text is cut back to
// before that ':'.
int takeLastNumber(QString& text)
{
    // Without a ':' the whole text is the number and nothing is left, so further calls give 0.
    const int at = text.lastIndexOf(QLatin1Char(':'));
    const int value = text.mid(at + 1).toInt();
    text.truncate(at < 0 ? 0 : at);
    return value;
}

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

QString RewriteExposureTime(const QString& text, float& seconds)
{
    // "1/250 sec" splits into 1, 250 and "sec". "2 sec" has no slash: the whole text is no number,
    // so the numerator is 0 and the 2 lands in the denominator.
    const int slash = text.indexOf(QLatin1Char('/'));
    const int numerator = slash < 0 ? text.toInt() : text.left(slash).toInt();
    const int denominatorStart = slash + 1;
    const int lastBlank = text.lastIndexOf(QLatin1Char(' '));
    const int denominator = lastBlank < denominatorStart
                                ? text.mid(denominatorStart).toInt()
                                : text.mid(denominatorStart, lastBlank - denominatorStart).toInt();
    const QString unit = lastBlank < 0 ? QString() : text.mid(lastBlank + 1);

    // A numerator of 0 marks the form without a slash, where the denominator holds the whole
    // seconds.
    if (numerator != 0)
        seconds = denominator != 0 ? float(numerator) / float(denominator) : 0.0f;
    else
        seconds = float(denominator);

    if (numerator <= 0 || denominator <= 0)
        return text;
    if (numerator < denominator) {
        const float fraction = float(numerator) / float(denominator);
        // The float division may land just below the whole number; 249 instead of 250 still snaps
        // to 250.
        const int steps = snapToShutterStep(MP_TruncToInt(1.0f / fraction));
        return QString::asprintf("1/%i ", steps) + unit;
    }
    // The fraction is dropped from the text only: "5/2 sec" shows as "2 sec" while seconds is 2.5.
    return QString::asprintf("%i ", MP_TruncToInt(float(numerator) / float(denominator))) + unit;
}

QString DecimalDegrees(const QString& dms)
{
    if (dms.isEmpty())
        return QString();
    QString rest = dms;
    const int degrees = takeField(rest, QLatin1Char(':')).toInt();
    const int minutes = takeField(rest, QLatin1Char(':')).toInt();
    const int wholeSeconds = takeField(rest, QLatin1Char('.')).toInt();
    const int hundredths = rest.toInt();
    // "48:30:36.50" is 48 + 0.5 + 0.01 + 0.00014, about 48.5101.
    const float value = float(degrees) + float(minutes) / 60.0f + float(wholeSeconds) / 3600.0f +
                        float(hundredths) / 360000.0f;
    return QString::asprintf("%.8f", double(value));
}

int CaptureTimeFromText(const QString& dateTime)
{
    QString rest = dateTime;
    // With one separator throughout, the fields can be taken from the end, seconds first, until
    // only the year remains.
    rest.replace(QLatin1Char(' '), QLatin1Char(':'));
    const int64_t second = takeLastNumber(rest);
    const int64_t minute = takeLastNumber(rest);
    const int64_t hour = takeLastNumber(rest);
    const int64_t day = takeLastNumber(rest);
    const int month = takeLastNumber(rest);
    const int year = rest.toInt();
    if (year < 1980 || year > 2054 || month < 1 || month > 12)
        return -1;

    // Divisibility by four is the full leap year rule here, since 2000 was a leap year and 2100 is
    // out of range. 2000-03-01 counts 7300 + 5 + 1 + 59 = 7365 days.
    int64_t days = int64_t(year - 1980) * 365;
    for (int leap = 1980; leap < year; ++leap)
        days += leap % 4 == 0 ? 1 : 0;
    if (year % 4 == 0 && month >= 3)
        days += 1;
    for (int before = 0; before < month - 1; ++before)
        days += kMonthDays[before];
    days += day - 1;

    // The 64-bit fields keep large numbers from overflowing before the range check; with a 32-bit
    // int, times from 19 January 2048 on can give -1.
    const int64_t time = ((days * 24 + hour) * 60 + minute) * 60 + second;
    return time < 0 || time > INT_MAX ? -1 : int(time);
}
