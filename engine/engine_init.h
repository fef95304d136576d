#pragma once

// Engine start and end. MP_Init runs once before any other engine call;
// MP_Release once after the last.
void MP_Init(const char* texturesPath, int threadCount, int screenWidth, int screenHeight);
void MP_Release();
