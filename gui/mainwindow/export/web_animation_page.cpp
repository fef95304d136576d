/*
 * Blends two pictures into the frames of a looping wipe and builds the HTML page that plays them.
 * The split column says how much of each row comes from the left-hand picture, and the compositor
 * copies rows by it. The page knows the frames only by numbered JPEG names under ImageSequence, so
 * the files written must follow that numbering. The functions work on their arguments alone and
 * share no state.
 */
#include "gui/mainwindow/export/web_animation_page.h"

#include <cstring>

QSize WebAnimationFrameSize(int width, int height)
{
    // 3000 x 4000 becomes 768 x 1024. A square picture falls to the width rule below, so 2000 x
    // 2000 becomes 1280 x 1280.
    if (height > width && height > 1024)
        return QSize(static_cast<int>(static_cast<float>(width) * 1024.0f / static_cast<float>(height)), 1024);
    if (height <= width && width > 1280)
        return QSize(1280, static_cast<int>(static_cast<float>(height) * 1280.0f / static_cast<float>(width)));
    return QSize(width, height);
}

int WebAnimationSplitColumn(int k, int width)
{
    // The column moves in fifths: width 1280 gives 768 for k = 3 and again for k = 12. The 64-bit
    // product keeps large widths from overflowing int.
    if (k >= 1 && k <= 4)
        return static_cast<int>(int64_t(k) * width / 5);
    if (k >= 10 && k <= 13)
        return static_cast<int>(int64_t(k - 9) * width / 5);
    // Column 0 lets the right-hand picture fill the frame: the series in frame 0, the result in
    // frames 5 to 9.
    return 0;
}

void ComposeWebAnimationFrame(int k, const uint16_t* series, const uint16_t* result, int width, int height,
                              uint16_t* frame)
{
    // Frames 0 to 4 slide the result in over the series picture, 5 to 13 the
    // series picture back over the result.
    const bool resultLeft = k < 5;
    const uint16_t* left = resultLeft ? result : series;
    const uint16_t* right = resultLeft ? series : result;
    const size_t split = size_t(WebAnimationSplitColumn(k, width));
    const size_t rowValues = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const size_t row = size_t(y) * rowValues;
        // Rows are packed, three values per pixel without padding, in all three buffers. frame
        // must not overlap its sources, as memcpy requires.
        std::memcpy(frame + row, left + row, split * 3 * sizeof(uint16_t));
        std::memcpy(frame + row + split * 3, right + row + split * 3, (rowValues - split * 3) * sizeof(uint16_t));
    }
}

QString WebAnimationCaption(const QString& title, const QString& author)
{
    if (author.isEmpty())
        return title;
    if (title.isEmpty())
        return author;
    return title + " - " + author;
}

QString WebAnimationHtmlText(const QString& text)
{
    // Escaping comes first; after the loop it would escape the ampersand of each numeric reference
    // again.
    const QString escaped = text.toHtmlEscaped();
    QString plain;
    // Whole code points keep a surrogate pair together: U+1F600 becomes the single reference
    // 128512.
    const QList<uint> codePoints = escaped.toUcs4();
    for (const uint c : codePoints)
        plain += c < 128 ? QString(QChar(c)) : QString("&#%1;").arg(c);
    return plain;
}

QStringList WebAnimationPageLines(const SWebAnimationPage& page)
{
    const QString pageTitle = WebAnimationHtmlText(page.pageTitle);
    // In AnimationArr[0], slot 1 is the frame count, slot 2 the current frame and slot 3 the
    // pending timer. Next advances before showing, so playback goes on from the frame 0 already on
    // the page, and wraps from 13 to 0. The onload handler hands NextImage an event instead of an
    // index, hence the isNaN fallback; the delay starts only once a frame has loaded.
    QStringList lines{
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">",
        "<head>",
        " <title>" + pageTitle + "</title>",
        "<SCRIPT language=\"JavaScript\">;",
        QString("var DelayMs = %1;").arg(kWebAnimationDelayMs),
        "var AnimationArr = new Array ();",
        "    AnimationArr[0] = new Array ();",
        QString("    AnimationArr[0][1] = %1;").arg(kWebAnimationFrames),
        "    AnimationArr[0][2] = 0;",
        "    AnimationArr[0][3] = null;",
        "function StartAnimation() {",
        "    for (var i = 0; i < AnimationArr.length; i++)",
        "        Next(i);",
        "}",
        "function ShowImage(idx) {",
        "    var ImageAnimator = window.document.getElementById(\"Animation\");",
        "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);",
        "    ImageAnimator.onload = NextImage;",
        "    ImageAnimator.src = CurrentImage.src;",
        "}",
        "function Next(idx) {",
        "    AnimationArr[idx][2]++;",
        "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)",
        "        AnimationArr[idx][2] = 0;",
        "    ShowImage(idx);",
        "}",
        "function NextImage(idx) {",
        "    if (isNaN(parseInt(idx)))",
        "        idx = 0;",
        "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);",
        "}",
        "</SCRIPT>",
        "<style>",
        "    BR.clear {",
        "        height: 2px;",
        "        font-size: 2px;",
        "        clear: both;",
        "    }",
        "    #LoadAllImages {",
        "        display: none;",
        "    }",
        "    #ImageStart {",
        "        float: left;",
        "        margin: 0 0px;",
        "        padding: 3px;",
        "        border: 3px solid #808080;",
        "    }",
        "    #resolution {",
        "        float: left;",
        "        margin: 0 0px;",
        "        padding: 3px;",
        "        border: 3px solid #808080;",
        "        display: none;",
        "    }",
        "</style>",
        "</head>",
        "<body bgcolor=\"#272727\">",
        "<font face=Arial,Verdana>",
    };
    const QString heading = WebAnimationCaption(page.title, page.author);
    if (!heading.isEmpty())
        lines << " <font size=\"6\" color=\"#cfcfcf\"> " + WebAnimationHtmlText(heading) + "</br>";
    lines << "<div id=\"frame\">"
          << " <br class=\"clear\" />"
          << " <div id=\"content\">"
          << "  <br class=\"clear\"/>"
          << "  <div id=\"images-container\">"
          << "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" "
             "valign=\"top\" /></div>"
          << "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>"
          << "    <br class=\"clear\"/>"
          << "  </div>"
          << " <br class=\"clear\"/>"
          << " </div>"
          << " <br class=\"clear\"/>"
          << "</div>";
    QString preload = "<div id=\"LoadAllImages\">";
    // ShowImage looks up these FP ids, so each index below kWebAnimationFrames needs one: k = 7
    // gives 0007.jpg and FP7.
    for (int k = 0; k < kWebAnimationFrames; ++k)
        preload += QString(" <img src=\"ImageSequence/%1.jpg\" id=\"FP%2\"/>").arg(k, 4, 10, QChar('0')).arg(k);
    lines << preload + "</div>";
    lines << " <font size=\"4\" color=\"#cfcfcf\">" + WebAnimationHtmlText(page.dateText) + ", " +
                 WebAnimationHtmlText(page.timeText) + "</font></br></br>";
    lines << " <font size=\"5\" color=\"#cfcfcf\">" + WebAnimationHtmlText(page.createdWith) + " <a href=\"http://" +
                 WebAnimationHtmlText(page.homepage) + "\">" + pageTitle + "</a></font></br>";
    // window.onload waits for the hidden images too, so the FP elements exist and are loaded when
    // the animation starts.
    lines << "</font>"
          << "</body>"
          << "<SCRIPT language=\"JavaScript\">"
          << "    window.onload = function() \t{"
          << "        StartAnimation();"
          << "    }"
          << "</SCRIPT>"
          << "</html>";
    return lines;
}
