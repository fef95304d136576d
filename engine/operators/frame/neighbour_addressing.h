#pragma once

// Neighbours of a pixel. Columns wrap around the left and right edges in
// panorama mode (the engine setting MP_UI_GetPanoramaMode, read once per
// task) and are clamped to the edge columns otherwise; rows are always
// clamped and never wrap. The wrap is a true modulo, so a reach wider than
// the image still lands inside it.

inline int MP_ClampIndex(int i, int count)
{
    return i < 0 ? 0 : (i >= count ? count - 1 : i);
}

inline int MP_WrapIndex(int i, int count)
{
    if (i < 0) {
        i += count;
        if (i < 0)
            i = count - 1 - (-1 - i) % count;
    } else if (i >= count) {
        i -= count;
        if (i >= count)
            i %= count;
    }
    return i;
}

inline int MP_NeighbourColumn(int x, int width, int panorama)
{
    return panorama ? MP_WrapIndex(x, width) : MP_ClampIndex(x, width);
}

inline int MP_NeighbourRow(int y, int height)
{
    return MP_ClampIndex(y, height);
}
